/*
 * Sells power-ups for rubies and starts a survival run for energy. Purchases live in GameConfig's
 * flags, not in the popup, so onEnable can grey the right buttons whenever it comes back. Both
 * payments follow the same path: find the player, compare the balance, charge inside a try, and on
 * either kind of refusal show the gift popup and leave the purchase undone.
 */
#include "level/SurvivalPopup.h"

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GiftPopup.h"
#include "ui/LoadingHelper.h"

namespace {
constexpr zb::Color kBoughtGrey = zb::Color::rgba(0.45f, 0.45f, 0.45f, 1.0f);

PlayerData* wallet() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->playerData.get() : nullptr;
}

GiftPopup* giftPopup() { return GiftPopup::ins.get(); }
}  // namespace

// Returns a reference, so the same lookup serves reading and setting. An index outside 0 to 2
// lands on the experience flag, so callers check the range first.
bool& SurvivalPopup::flag(int index) {
    switch (index) {
        case 0: return GameConfig::survivalPowerUpAttack;
        case 1: return GameConfig::survivalPowerUpDefense;
        case 2: return GameConfig::survivalPowerUpHp;
        default: return GameConfig::survivalPowerUpExp;
    }
}

bool SurvivalPopup::bought(int index) {
    return index >= 0 && index < kPowerUps && flag(index);
}

void SurvivalPopup::onEnable() {
    for (int i = 0; i < kPowerUps; ++i) {
        if (bought(i)) showBought(i);
    }
}

// Indexes the array unchecked: the index must be 0 to 3.
void SurvivalPopup::showBought(int index) {
    zb::Button* b = btnBuys[static_cast<std::size_t>(index)].get();
    if (!b) return;
    b->interactable = false;
    if (auto* img = b->getComponent<zb::Image>()) img->color = kBoughtGrey;
}

void SurvivalPopup::powerUpClick(int index) {
    if (index < 0 || index >= kPowerUps) return;
    if (auto* t = txtDescription.get()) t->setText(kDescriptions[static_cast<std::size_t>(index)]);
}

void SurvivalPopup::buyPowerUpClick(int index) {
    // Paying again for a power-up already in force would buy nothing.
    if (index < 0 || index >= kPowerUps || bought(index)) return;
    PlayerData* player = wallet();
    if (!player) return;
    if (player->ruby < kPowerUpPrice) {
        if (GiftPopup* popup = giftPopup()) popup->onShowNotRuby();
        return;
    }
    // The charge can still be refused after the balance check; returning from the catch keeps the
    // flag unset and the button for sale.
    try {
        player->addRuby(-kPowerUpPrice);
    } catch (const GameError& e) {
        zb::Log::error("survival power-up refused: " + e.code());
        if (GiftPopup* popup = giftPopup()) popup->onShowNotRuby();
        return;
    }
    showBought(index);
    flag(index) = true;
}

void SurvivalPopup::play() {
    PlayerData* player = wallet();
    if (!player) return;
    if (player->energy < kRunPrice) {
        if (GiftPopup* popup = giftPopup()) popup->onShowNotEnergy();
        return;
    }
    try {
        player->addEnergy(-kRunPrice);
    } catch (const GameError& e) {
        zb::Log::error("survival run refused: " + e.code());
        if (GiftPopup* popup = giftPopup()) popup->onShowNotEnergy();
        return;
    }
    // Set before the loading canvas appears, since showing it starts the scene load.
    GameConfig::numModeGame = 2;
    if (auto* loading = canvasLoading.get()) loading->setActive(true);
}
