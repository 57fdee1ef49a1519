/*
 * Turns a request to view or sell an inventory entry into an open pop-up. The public calls forward
 * to two templates, which resolve the pop-up's reference, fill it with init and then show it, so
 * it appears with the entry already in place. Viewing takes a pointer and ignores a missing or
 * codeless entry; selling takes a reference and checks only that the pop-up exists.
 */
#include "items/InventoryManager.h"

#include "items/AttritionInfoPop.h"
#include "items/MainItemInfoPop.h"
#include "items/ResItemInfoPop.h"
#include "items/ScrollItemInfoPop.h"
#include "items/SellPop.h"
#include "platform/core/FindInstance.h"

InventoryManager* InventoryManager::Instance() { return zb::findInstance(instance_); }

namespace {
template <class Pop, class Entry>
void openOn(const zb::Ref<Pop>& pop, const Entry* item) {
    if (!item || item->code.empty()) return;
    Pop* p = pop.get();
    if (!p) return;
    p->init(*item);
    p->show();
}

template <class Entry>
void confirmSale(const zb::Ref<SellPop>& pop, const Entry& item) {
    SellPop* p = pop.get();
    if (!p) return;
    p->init(item);
    p->show();
}
}  // namespace

void InventoryManager::showMainItemInfoPop(const MainItemInven* item) { openOn(mainItemInfoPop, item); }
void InventoryManager::showResItemInfoPop(const ResourceItemInven* item) { openOn(resItemInfoPop, item); }
void InventoryManager::showScrollItemInfoPop(const ScrollItemInven* item) { openOn(scrollItemInfoPop, item); }
void InventoryManager::showAttritionItemInfoPop(const AttritionItemInven* item) { openOn(attrItemInfoPop, item); }

void InventoryManager::showSellPop(const MainItemInven& item) { confirmSale(sellPop, item); }
void InventoryManager::showSellPop(const ScrollItemInven& item) { confirmSale(sellPop, item); }
void InventoryManager::showSellPop(const ResourceItemInven& sale) { confirmSale(sellPop, sale); }
void InventoryManager::showSellPop(const AttritionItemInven& sale) { confirmSale(sellPop, sale); }

void InventoryManager::restoreInitialValues() {
    // The event belongs to the class and outlives any manager, so it is cleared apart from the
    // instance. A view that is still enabled hears no refresh until it subscribes again.
    onRefresh.clear();
    instance_.reset();
}
