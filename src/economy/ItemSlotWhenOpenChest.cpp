/*
 * Fills the view for one chest reward. The two init overloads look up the item's definition and
 * reduce it to plain strings and a colour index, and show writes those to whichever widgets are
 * set. An item without a definition still draws, with its code as the name, no picture and colour
 * 0.
 */
#include "economy/ItemSlotWhenOpenChest.h"

#include "items/ItemFactory.h"
#include "items/ItemRarity.h"
#include "items/MainItemsDefine.h"
#include "items/ResourceItemInven.h"
#include "items/ScrollItemInven.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Scales the colour channels but not the opacity: at 0.28 a full channel becomes 0.28, a dark
// backdrop, while 1.0 keeps the text at full strength.
zb::Color rarityColor(int color, float scale) {
    const ItemRarity::Rgba c = ItemRarity::textColor(color);
    return zb::Color::rgba(c.r * scale, c.g * scale, c.b * scale, 0.95f);
}
}  // namespace

void ItemSlotWhenOpenChest::init(const ResourceItemInven& item) {
    const MainItemsDefine* defs = ItemFactory::definitions();
    const ResourceItem* def = defs ? defs->getResByCode(item.code) : nullptr;
    show(def ? def->icon : "", "", "x" + std::to_string(item.number), def ? def->name : item.code,
         def ? def->color : 0);
}

void ItemSlotWhenOpenChest::init(const ScrollItemInven& item) {
    const ScrollItem* def = item.getDefine();
    show(def ? def->icon : "", def ? def->productIcon : "", "", def ? def->name : item.code, def ? def->color : 0);
}

void ItemSlotWhenOpenChest::show(const std::string& picture, const std::string& product, const std::string& amount,
                                 const std::string& name, int color) {
    // The reveal shows the view once the chest is open.
    if (auto* b = background.get()) b->color = rarityColor(color, 0.28f);
    if (auto* i = icon.get()) i->sprite = picture;
    if (auto* p = productIcon.get()) {
        // Materials pass no product, so the second picture is switched off, also when the view
        // showed a scroll before.
        p->gameObject().setActive(!product.empty());
        p->sprite = product;
    }
    if (auto* t = amountTxt.get()) t->setText(amount);
    if (auto* t = nameTxt.get()) t->setText(name);
    if (auto* t = rarityTxt.get()) {
        t->setText(ItemRarity::label(color));
        t->color = rarityColor(color, 1.0f);
    }
}
