/*
 * Shows one catalogue entry and passes its purchase to IAPBuy. Both setUI and buy look the entry
 * up afresh by id, so no pointer into the catalogue outlives a call.
 */
#include "economy/ItemInShopSlot.h"

#include "data/DataHolder.h"
#include "economy/IAPBuy.h"
#include "economy/PackageSlot.h"
#include "economy/ShopBuyButton.h"
#include "economy/ShopDefine.h"
#include "items/SlotItem.h"
#include "platform/ui/Text.h"
#include "services/YFireBaseAnalytic.h"

namespace {
// Null when the hub or catalogue is not there or id is out of range, which callers must check.
const Shop::SingleItem* itemAt(int id) {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->shopDefine || id < 0 || id >= static_cast<int>(hub->shopDefine->items.size())) return nullptr;
    return &hub->shopDefine->items[static_cast<std::size_t>(id)];
}
}  // namespace

void ItemInShopSlot::setUI() {
    const Shop::SingleItem* entry = itemAt(id);
    // Set before the early return, so a missing entry still updates the button, as not sold.
    ShopBuyButton::show(buyBtn, entry && ShopBuyButton::sold(entry->realPrice), "BUY");
    if (!entry) return;
    if (auto* t = titleTxt.get()) t->setText(entry->name);
    if (auto* t = priceTxt.get()) t->setText(PackageSlot::priceText(entry->realPrice));
    if (auto* v = itemView.get()) v->init(entry->item);
}

void ItemInShopSlot::buy() {
    const Shop::SingleItem* entry = itemAt(id);
    IAPBuy* coordinator = IAPBuy::Instance.get();
    if (!entry || !coordinator) return;
    // Reported on the click, before the coordinator decides, so refused purchases are counted as
    // well.
    if (auto* analytic = YFireBaseAnalytic::THIS.get()) analytic->AnalyticClickBuyIAP("items-" + entry->item.code);
    coordinator->onClickBuy({entry->itemToBuy()}, entry->realPrice, entry->code);
}
