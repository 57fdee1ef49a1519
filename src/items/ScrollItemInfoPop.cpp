/*
 * Shows the scroll under the stored key, with the picture and option lines of the item it crafts,
 * and passes a copy of it on for sale. Drawing and selling both look the key up again, so once the
 * scroll is gone a redraw closes the pop-up and a sale does nothing.
 */
#include "items/ScrollItemInfoPop.h"

#include "data/DataHolder.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/MainItemsDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/SoundManager.h"

namespace {
// The result points into the inventory's list and holds only until that list changes.
const ScrollItemInven* findScroll(const std::string& key) {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->inventory) return nullptr;
    for (const auto& s : hub->inventory->scrollItems) {
        if (s.key == key) return &s;
    }
    return nullptr;
}
}  // namespace

void ScrollItemInfoPop::init(const ScrollItemInven& item) {
    key_ = item.key;
    redraw();
}

void ScrollItemInfoPop::redraw() {
    const ScrollItemInven* item = findScroll(key_);
    DataHolder* hub = DataHolder::Instance();
    // The hub needs no check of its own here: a found item proves that it exists.
    const ScrollItem* define = item && hub->mainItemsDefine ? hub->mainItemsDefine->getScrollByCode(item->code) : nullptr;
    if (!define) {
        if (gameObject().activeSelf()) close();
        return;
    }
    showItem(*define);
    if (auto* i = productIcon.get()) i->sprite = define->productIcon;
    const MainItem* product = hub->mainItemsDefine->getMainByCode(define->codeProduct);
    // Stands in for the options of an unknown product, so the recipe still shows, without option
    // lines.
    static const std::vector<OptionItem> kNone;
    showOptions(optionTxts, product ? product->optionItem : kNone, 0);
}

void ScrollItemInfoPop::sellOnclick() {
    const ScrollItemInven* item = findScroll(key_);
    if (!item) return;
    // A copy, so the sale does not depend on the entry staying in its place in the list.
    const ScrollItemInven sale = *item;
    SoundManager::play("ButtonClick");
    // The confirmation takes the pop-up's place, as for the other items: behind it the pop-up
    // would go on showing a scroll that is sold.
    close();
    if (InventoryManager* manager = InventoryManager::Instance()) manager->showSellPop(sale);
}
