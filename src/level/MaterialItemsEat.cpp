/*
 * The index is checked against the definitions before the lookup, so a bad index or absent
 * definitions blank the picture while the amount is still written.
 */
#include "level/MaterialItemsEat.h"

#include <string>

#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void MaterialItemsEat::show(int index, int num) {
    const MainItemsDefine* defs = ItemFactory::definitions();
    const bool known = defs && index >= 0 && static_cast<std::size_t>(index) < defs->resourceItem.size();
    if (auto* i = img.get()) i->sprite = known ? defs->resourceItem[static_cast<std::size_t>(index)].icon : std::string();
    if (auto* t = numItems.get()) t->setText("+" + std::to_string(num));
}
