#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Text;
}  // namespace zb
namespace Common {
class SlotItem;
}
namespace Shop {
struct SingleItem;
}

// A ruby pack of the ruby tab (entry `id` of the catalogue's rubys): its amount, with the first-time
// bonus and its banner until the pack is bought once, its price, and its buy button.
class RubyTabSlot : public zb::Component {
public:
    int id = 0;
    zb::Ref<zb::GameObject> firstTimeBanner;
    zb::Ref<zb::Text> bannerTxt;
    zb::Ref<zb::Text> titleTxt;
    zb::Ref<zb::Text> amountTxt;
    zb::Ref<zb::Text> priceTxt;
    zb::Ref<Common::SlotItem> itemView;
    zb::Ref<zb::Button> buyBtn;

    void onEnable() override;
    void onDisable() override;
    void setUI();
    void buy();

    static std::string bannerText(int firstTimeBonus);
    static std::string amountText(const Shop::SingleItem& pack, bool firstTime);

private:
    const Shop::SingleItem* entry() const;
    zb::Event<>::Id sub_ = 0;
};
