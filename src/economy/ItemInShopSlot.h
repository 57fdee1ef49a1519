#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Text;
}  // namespace zb
namespace Common {
class SlotItem;
}

// A single item sold for real money (entry `id` of the catalogue's items): the item, its price and
// its buy button.
class ItemInShopSlot : public zb::Component {
public:
    int id = 0;
    zb::Ref<zb::Text> titleTxt;
    zb::Ref<zb::Text> priceTxt;
    zb::Ref<Common::SlotItem> itemView;
    zb::Ref<zb::Button> buyBtn;

    void onEnable() override { setUI(); }
    void setUI();
    void buy();
};
