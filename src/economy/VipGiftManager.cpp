/*
 * Keeps one slot of the VIP screen visible and the purchase progress in step with it. Opening the
 * screen, stepping and claiming all switch slots through setActiveGift, which is what keeps
 * active_ a valid index. The slot itself does the paying.
 */
#include "economy/VipGiftManager.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/GiftClaims.h"
#include "economy/IAPStackGift.h"
#include "economy/VipGiftSlot.h"

void VipGiftManager::onEnable() {
    DataHolder* h = DataHolder::Instance();
    // Without player data curVip is -1, and the first slot is shown instead.
    curVip = h && h->playerData ? h->playerData->curVip : -1;
    setActiveGift(curVip < 0 ? 0 : curVip);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (VipGiftSlot* s = slots[i].get()) s->setRewardBtn(GiftClaims::canClaimVip(static_cast<int>(i)));
    }
}

void VipGiftManager::setActiveGift(int id) {
    const int n = static_cast<int>(slots.size());
    if (n == 0) return;
    if (id < 0 || id >= n) id = 0;
    // Hiding comes before showing, so choosing the slot already shown leaves it visible.
    if (VipGiftSlot* current = slots[static_cast<std::size_t>(active_)].get())
        current->gameObject().setActive(false);
    active_ = id;
    if (VipGiftSlot* shown = slots[static_cast<std::size_t>(id)].get()) shown->gameObject().setActive(true);
    if (IAPStackGift* p = progress.get()) p->selectAVip(id);
}

void VipGiftManager::next() {
    const int n = static_cast<int>(slots.size());
    if (n > 0) setActiveGift((active_ + 1) % n);
}

void VipGiftManager::prev() {
    const int n = static_cast<int>(slots.size());
    // Adding n keeps the left side from going negative: from 0 with 5 slots, 4 % 5 gives 4.
    if (n > 0) setActiveGift((active_ + n - 1) % n);
}

void VipGiftManager::claimShownOrFirst() {
    if (!GiftClaims::canClaimVip(active_)) {
        int first = -1;
        for (int i = 0; i < static_cast<int>(slots.size()) && first < 0; ++i) {
            if (GiftClaims::canClaimVip(i)) first = i;
        }
        if (first < 0) return;
        setActiveGift(first);
    }
    if (VipGiftSlot* s = slots[static_cast<std::size_t>(active_)].get()) s->reward();
}
