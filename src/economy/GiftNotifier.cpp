/*
 * Ties a badge to the gift-changed event from awake to onDestroy; the stored id ends the
 * subscription, whose callback holds `this`.
 */
#include "economy/GiftNotifier.h"

#include "data/PlayerData.h"

void GiftNotifier::awake() {
    giftSub_ = PlayerData::onGiftChanged.subscribe([this] { setUI(); });
}

void GiftNotifier::onDestroy() {
    PlayerData::onGiftChanged.unsubscribe(giftSub_);
}

void GiftNotifier::setUI() {
    counter = count();
    showRedNote(counter > 0);
}
