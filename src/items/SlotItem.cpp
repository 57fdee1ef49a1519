/*
 * Draws one reward into whichever of its three widgets exist, taking picture, scale and name from
 * the given view table or else from the hub's.
 */
#include "items/SlotItem.h"

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "items/Item.h"
#include "items/ItemDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Common {

void SlotItem::init(const Item& item, const ItemDefine* itemDefine) {
    if (!itemDefine) {
        DataHolder* hub = DataHolder::Instance();
        itemDefine = hub ? hub->shopItemDefine.get() : nullptr;
    }
    if (auto* t = amountTxt.get()) t->setText("x" + CustomInt::toString(item.number));
    // The amount needs no table and is already set; without one, the picture and name stay as they
    // were.
    if (!itemDefine) return;
    const ItemTypeUI type = item.getType();
    if (auto* i = icon.get()) {
        i->sprite = itemDefine->getIcon(type, item.code);
        const zb::Vec2 scale = itemDefine->getScale(type);
        i->transform().localScale = {scale.x, scale.y, 1.0f};
    }
    if (auto* t = nameTxt.get()) t->setText(itemDefine->getName(type, item.code));
}

}  // namespace Common
