/*
 * Shows one VIP level's bundle and pays it out on request. setUI rebuilds the whole view from the
 * gift definition and the player's stored state, so it can be called again after any change. A
 * claim goes through GiftClaims for the check and the payment, records the state in the player
 * data and then redraws.
 */
#include "economy/VipGiftSlot.h"

#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "data/PlayerDefine.h"
#include "economy/GiftClaims.h"
#include "economy/IAPStackGift.h"
#include "economy/VipGiftDefine.h"
#include "items/SlotItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Missing player data, a negative level and a level beyond the stored states all read as -1, the
// same as a locked level.
int stateOf(int level) {
    DataHolder* h = DataHolder::Instance();
    if (!h || !h->playerData || level < 0) return -1;
    const auto& states = h->playerData->rewardIAPStackGift;
    return static_cast<std::size_t>(level) < states.size() ? states[static_cast<std::size_t>(level)] : -1;
}
}  // namespace

void VipGiftSlot::onEnable() {
    setUI();
}

void VipGiftSlot::init() {
    const Event::StackGift* gift = GiftClaims::vipGift(id);
    if (zb::Text* t = nameTxt.get()) t->setText(gift ? gift->name : "VIP " + std::to_string(id + 1));
    std::size_t view = 0;
    if (gift) {
        for (const Common::Item& item : gift->items) {
            if (view >= itemViews.size()) break;
            // A skipped item uses up no view, so the items after it close the gap. reward skips by
            // the same test, which keeps the views in line with what is paid.
            if (!GiftClaims::payable(item)) continue;
            if (Common::SlotItem* v = itemViews[view].get()) {
                v->gameObject().setActive(true);
                v->init(item);
                if (zb::Image* i = v->icon.get()) i->sprite = GiftClaims::picture(item);
            }
            ++view;
        }
    }
    for (; view < itemViews.size(); ++view) {
        if (Common::SlotItem* v = itemViews[view].get()) v->gameObject().setActive(false);
    }
}

void VipGiftSlot::setUI() {
    init();
    const int state = stateOf(id);
    if (zb::Text* t = statusTxt.get()) {
        std::string text = "Claimed today: back tomorrow";
        // Tested before the state, so a level without a gift is never announced as ready or
        // locked.
        if (!GiftClaims::vipGift(id)) {
            text = "No gift at this level";
        } else if (state == 0) {
            text = "Your gift is ready";
        } else if (state == -1) {
            DataHolder* h = DataHolder::Instance();
            const PlayerDefine* d = h && h->playerData ? h->playerData->ownDefine() : nullptr;
            // The threshold is read only when the definition has an entry for this level; a
            // shorter list gives the plain locked text.
            text = d && static_cast<std::size_t>(id) < d->iapGiftPoint.size()
                       ? "Unlocks at " + IAPStackGift::money(d->iapGiftPoint[static_cast<std::size_t>(id)]) +
                             " in purchases"
                       : "Locked";
        }
        t->setText(text);
    }
    setRewardBtn(GiftClaims::canClaimVip(id));
}

void VipGiftSlot::reward() {
    // A second press, or a level that is not open, pays nothing.
    if (!GiftClaims::canClaimVip(id)) return;
    GiftClaims::click();
    // Taken by value, so the items and the name used below do not depend on the definition staying
    // unchanged during the grants. canClaimVip has to be true only where a gift and player data
    // exist, since neither is checked again.
    const Event::StackGift gift = *GiftClaims::vipGift(id);
    DataHolder::Instance()->playerData->setRewardIAPStackGift(id, 1);
    for (const Common::Item& item : gift.items) {
        if (GiftClaims::payable(item)) GiftClaims::grant(item);
    }
    // Must follow the state change above, or the text would still say the gift is ready.
    setUI();
    setRewardBtn(false);
    GiftClaims::showReceived(gift.name + " gift", "icon-gift");
}

void VipGiftSlot::setRewardBtn(bool enabled) {
    if (zb::Button* b = rewardBtn.get()) b->interactable = enabled;
}
