/*
 * Credits the player for an interstitial: the ad service's close callback leads to
 * InterstitialClosed, which adds the rubies and raises a flag on DataHolder.
 */
#include "services/AdsController.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "platform/core/Log.h"
#include "services/SingleInstance.h"

void AdsController::awake() {
    claimSingleInstance(*this, Instance);
}

void AdsController::showAds() {
    // The callback holds a Ref instead of this, so a close reported after the component is gone
    // does nothing.
    zb::AdService::current().showInterstitial([self = ref<AdsController>()](const std::string& advertiser) {
        if (AdsController* ads = self.get()) ads->InterstitialClosed(advertiser);
    });
}

void AdsController::InterstitialClosed(const std::string& /*advertiser*/) {
    DataHolder* hub = DataHolder::Instance();
    if (!hub) return;
    if (hub->playerData) hub->playerData->addRuby(kInterstitialRuby);
    hub->willShow3Ruby = true;
}

void AdsController::logRewardedClosed(bool completed, const std::string& advertiser) {
    zb::Log::info("Closed rewarded from: " + advertiser + " -> Completed " + (completed ? "True" : "False"));
}
