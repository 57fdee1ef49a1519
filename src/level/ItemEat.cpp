/*
 * Both pictures come from one definition looked up by the code; an unknown code or absent
 * definitions blank both sprites.
 */
#include "level/ItemEat.h"

#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "platform/ui/Image.h"

void ItemEat::onShow(const std::string& codeItem) {
    const MainItemsDefine* defs = ItemFactory::definitions();
    const ScrollItem* def = defs ? defs->getScrollByCode(codeItem) : nullptr;
    if (auto* i = imgItem.get()) i->sprite = def ? def->productIcon : std::string();
    if (auto* i = imgColor.get()) i->sprite = def ? def->icon : std::string();
}
