/*
 * Offers the level's coins and rubies once more for a rewarded video. onEnable resets the reloads
 * and reads the amounts, btnWatchVideo asks for the video, and CompleteMethod takes the answer and
 * pays. videoPending_ blocks a second request between asking and answer; canGetGift on the result
 * blocks one after the payout.
 */
#include "economy/SpecialGift.h"

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "level/GameResult.h"
#include "platform/core/Log.h"
#include "services/AdsController.h"
#include "ui/NotificationPopup.h"
#include "ui/TextContent.h"

void SpecialGift::onEnable() {
    PopupsBase::onEnable();
    counter = kReloads;
    readAmounts();
    drawCounter();
}

bool SpecialGift::offered() const {
    const GameResult* result = gameResult.get();
    return result && result->canGetGift;
}

void SpecialGift::readAmounts() {
    goldAmount = GameSave::getCoin;
    rubyAmount = GameSave::getRuby;
    if (auto* t = txtGold.get()) t->setText(std::to_string(goldAmount));
    if (auto* t = txtRuby.get()) t->setText(std::to_string(rubyAmount));
}

void SpecialGift::drawCounter() {
    if (auto* t = txtCounter.get()) t->setText(std::to_string(counter) + "/" + std::to_string(kReloads));
}

void SpecialGift::btnReload() {
    // Once the reloads are used up the counter rests below zero and the amounts stay as they are.
    if (counter >= 0) --counter;
    // Starting from 2, the presses give 1, 0 and then -1: the first two read the amounts and
    // redraw, while the third and later ones only click.
    if (counter >= 0) {
        readAmounts();
        drawCounter();
    }
    audioClick();
}

void SpecialGift::btnWatchVideo() {
    // One video at a time, and none for a gift already taken.
    if (videoPending_ || !offered()) return;
    // Set before the request, so an answer that came within the call itself could still clear it;
    // set afterwards, the flag would stay true and block later presses.
    videoPending_ = true;
    AdsController::showRewardedVideo(*this);
    audioClick();
}

void SpecialGift::CompleteMethod(bool completed, const std::string& advertiser) {
    AdsController::logRewardedClosed(completed, advertiser);
    // Cleared ahead of the early returns, so after an aborted video the player can ask again.
    videoPending_ = false;
    if (!completed) return;
    GameResult* result = gameResult.get();
    // The offer is tested again here because the result may have gone or its gift been taken since
    // the video was asked for.
    if (!result || !result->canGetGift) {
        zb::Log::info("special gift: already taken, nothing more to pay");
        return;
    }
    DataHolder* hub = DataHolder::Instance();
    PlayerData* player = hub ? hub->playerData.get() : nullptr;
    if (!player) {
        zb::Log::error("special gift: no hero record to pay into; the gift stays offered");
        return;
    }
    if (NotificationPopup* popup = NotificationPopup::instance.get()) popup->onShow(TextContent::getRewardSuccess);
    // Pays the amounts last read for the popup, not a fresh read of GameSave, so the payout equals
    // the numbers on screen.
    player->addGold(goldAmount);
    player->addRuby(rubyAmount);
    onClose();
    result->canGetGift = false;
    result->setColorButtonGift();
}
