#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zb {
class Image;
class Text;
}  // namespace zb
class ItemDefine;

namespace Common {

class Item;

// One reward in the gift, VIP, growth and shop screens: its picture at the reward kind's scale,
// "x" + the amount, and its name. Every widget is optional.
class SlotItem : public zb::Component {
public:
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Text> amountTxt;
    zb::Ref<zb::Text> nameTxt;

    // Without a view table, the data hub's.
    void init(const Item& item, const ItemDefine* itemDefine = nullptr);
};

}  // namespace Common
