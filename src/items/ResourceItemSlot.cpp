/*
 * Draws one cell as a material stack or a scroll and opens the matching pop-up on a tap. The cell
 * keeps just the entry's key and a flag for its kind, so a tap searches the inventory again
 * instead of using a pointer that a change to the list could leave dangling.
 */
#include "items/ResourceItemSlot.h"

#include "data/DataHolder.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/ResourceItem.h"
#include "items/ScrollItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/SoundManager.h"

void ResourceItemSlot::clearExtras() {
    key_.clear();
    scroll_ = false;
    if (auto* p = productIcon.get()) p->gameObject().setActive(false);
}

void ResourceItemSlot::setRes(const ResourceItemInven& stack, const ResourceItem& define) {
    showItem(define);
    key_ = stack.key;
    showNumber(stack.number);
}

void ResourceItemSlot::setScroll(const ScrollItemInven& scroll, const ScrollItem& define) {
    showItem(define);
    key_ = scroll.key;
    scroll_ = true;
    if (auto* p = productIcon.get()) {
        p->gameObject().setActive(true);
        p->sprite = define.productIcon;
    }
}

void ResourceItemSlot::onClick() {
    if (state() != State::Filled) return;
    DataHolder* hub = DataHolder::Instance();
    InventoryManager* manager = InventoryManager::Instance();
    if (!hub || !hub->inventory || !manager) return;
    SoundManager::play("ButtonClick");
    if (scroll_) {
        // A scroll that has left the inventory since the cell was drawn matches nothing, and the
        // tap then opens no pop-up.
        for (const auto& scroll : hub->inventory->scrollItems) {
            if (scroll.key != key_) continue;
            manager->showScrollItemInfoPop(&scroll);
            return;
        }
        return;
    }
    manager->showResItemInfoPop(hub->inventory->getResbyKey(key_));
}
