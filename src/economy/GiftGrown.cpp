/*
 * Shows one growth gift and claims it, with `id` as the index into both the definition list and
 * the player's claimed states. setUI rebuilds the whole view from that data, so it runs on
 * enabling and again after a claim. onClick repeats the claim check itself and does not rely on
 * the button being disabled.
 */
#include "economy/GiftGrown.h"

#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/GiftClaims.h"
#include "economy/GrownGiftDefine.h"
#include "items/SlotItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void GiftGrown::onEnable() {
    setUI();
}

void GiftGrown::setUI() {
    DataHolder* h = DataHolder::Instance();
    const auto* define = h ? h->grownGiftDefine.get() : nullptr;
    // Needs only an entry in the list, while `item` must also be payable: a broken gift still
    // shows its level, but no reward.
    const bool defined = define && id >= 0 && static_cast<std::size_t>(id) < define->growGifts.size();
    const Common::Item* item = GiftClaims::grownItem(id);
    if (zb::Text* t = levelTxt.get()) {
        // Levels are stored from 0 and shown from 1, so a stored 9 reads "Level 10".
        t->setText(defined
                       ? "Level " + std::to_string(define->growGifts[static_cast<std::size_t>(id)].level + 1)
                       : "");
    }
    if (Common::SlotItem* v = itemView.get()) {
        v->gameObject().setActive(item != nullptr);
        if (item) {
            v->init(*item);
            // Set after init so that this picture, with its fallback to the kind's own, is the one
            // that stays.
            if (zb::Image* i = v->icon.get()) i->sprite = GiftClaims::picture(*item);
        }
    }
    const PlayerData* p = h ? h->playerData.get() : nullptr;
    const bool claimed = p && id >= 0 && static_cast<std::size_t>(id) < p->rewardGrownGift.size() &&
                         p->rewardGrownGift[static_cast<std::size_t>(id)] == 1;
    if (zb::GameObject* mark = rewarded.get()) mark->setActive(claimed);
    if (zb::Button* b = claimBtn.get()) b->interactable = GiftClaims::canClaimGrown(id);
}

void GiftGrown::onClick() {
    // A second press pays nothing: the state is claimed before the reward is paid.
    if (!GiftClaims::canClaimGrown(id)) return;
    GiftClaims::click();
    // The check above has just proved that the hub, the player and the entry exist, so none is
    // tested again. The copy keeps the reward independent of the definition while it is paid and
    // announced.
    const Common::Item item = *GiftClaims::grownItem(id);
    DataHolder::Instance()->playerData->rewardGrownUp(id);
    GiftClaims::grant(item);
    setUI();
    GiftClaims::showReceived(GiftClaims::rewardText(item), GiftClaims::picture(item));
}
