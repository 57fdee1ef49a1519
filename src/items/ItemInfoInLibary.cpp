/*
 * Fills whichever widgets a library panel has from one definition. The rarity number becomes a
 * colour once, shared by the name and the label, and unset widgets are skipped.
 */
#include "items/ItemInfoInLibary.h"

#include "items/ItemRarity.h"
#include "items/NItem.h"

void ItemInfoInLibary::showItem(const NItem& item) {
    const ItemRarity::Rgba c = ItemRarity::textColor(item.color);
    const zb::Color rarity = zb::Color::rgba(c.r, c.g, c.b, c.a);
    if (zb::Image* i = img.get()) i->sprite = item.icon;
    if (zb::Text* t = nameTxt.get()) {
        t->setText(item.name);
        t->color = rarity;
    }
    if (zb::Text* t = rarityTxt.get()) {
        t->setText(ItemRarity::label(item.color));
        t->color = rarity;
    }
    if (zb::Text* t = desTxt.get()) t->setText(item.getDes());
}
