/*
 * Opens and closes the rate prompt through its animator, and marks the player profile when the
 * rate button is pressed.
 */
#include "ui/RateUs.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "platform/device/Device.h"

namespace {

PlayerData* currentProfile() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->playerData.get() : nullptr;
}

}  // namespace

void RateUs::awake() { ins = ref<RateUs>(); }

void RateUs::play(const std::string& state) {
    if (auto* a = anim.get()) a->play(state);
}

void RateUs::onShow() {
    PlayerData* profile = currentProfile();
    // Without a profile there is no telling whether the player rated: better not to ask twice.
    if (!profile || profile->clickedRate) return;
    play("rateOpen");
}

// Skips the clickedRate check, so the prompt opens even for a player who has rated.
void RateUs::onShowEveryWhere() { play("rateOpen"); }

std::string RateUs::storeUrl() { return kStorePrefix + zb::Device::applicationId(); }

void RateUs::btnRate() {
    if (PlayerData* profile = currentProfile()) {
        profile->clickedRate = true;
        profile->save();
    }
    // Outside the profile check: without a profile the store still opens, but the press is not
    // remembered.
    zb::Device::openUrl(storeUrl());
    play("rateClose");
}

void RateUs::btbnLater() { play("rateClose"); }
