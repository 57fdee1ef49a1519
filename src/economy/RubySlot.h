#pragma once
#include <string>

#include "platform/core/Component.h"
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

// A bundle sold for ruby (entry `id` of the catalogue's staminas): its ruby price, its amount with
// the bonus percent, and its buy button.
class RubySlot : public zb::Component {
public:
    int id = 0;
    zb::Ref<zb::GameObject> bonusBanner;
    zb::Ref<zb::Text> bannerTxt;
    zb::Ref<zb::Text> titleTxt;
    zb::Ref<zb::Text> amountTxt;
    zb::Ref<zb::Text> priceTxt;
    zb::Ref<Common::SlotItem> itemView;
    zb::Ref<zb::Button> buyBtn;

    void onEnable() override { setUI(); }
    void setUI();
    // Pays the ruby and grants the bundle; too few rubies shows the not-enough-ruby message and
    // changes nothing. False when nothing was bought.
    bool buy();

    static std::string amountText(int number, int bonusValue);

private:
    const Shop::SingleItem* entry() const;
};
