/*
 * Loads and shows interstitials and rewarded videos through the ad service, each kind with its own
 * unit, loaded flag and closed flag. A load creates the unit, fills in its callbacks and then
 * requests the ad; the loaded callback raises the flag that the show method requires and then
 * clears. Closing drops the unit and loads the next one, and for a video the stored reward runs in
 * between. A failed load is logged and not retried here.
 */
#include "services/FANController.h"

#include "platform/core/Log.h"

using zb::Log;

// The ids are static and outlive the component, so a changed value stays until this puts the
// defaults back. The literals repeat those in the header and must be changed together with them.
void FANController::Settings::restoreInitialValues() {
    interstitialPlacementId = "zorvikbrawl2_interstitial";
    rewardedVideoPlacementId = "zorvikbrawl2_rewarded_video";
}

void FANController::LoadInterstitial() {
    interstitialAd =
        zb::AdService::current().createAd(zb::AdKind::Interstitial, Settings::interstitialPlacementId);
    interstitialAd->registerGameObject(gameObject());
    zb::AdUnitCallbacks& on = interstitialAd->callbacks;
    auto self = ref<FANController>();
    on.loaded = [self] {
        if (FANController* c = self.get()) {
            Log::info("Interstitial ad loaded.");
            // A fresh ad has not been closed yet; with the flag down, the end of its activity can
            // be reported again.
            c->didCloseInterstitial = false;
            c->isLoadedInterstitial = true;
        }
    };
    on.failedToLoad = [](const std::string& error) {
        Log::info("Interstitial ad failed to load with error: " + error);
    };
    on.impression = [] { Log::info("Interstitial ad logged impression."); };
    on.clicked = [] { Log::info("Interstitial ad clicked."); };
    on.closed = [self] {
        FANController* c = self.get();
        if (!c) return;
        Log::info("Interstitial ad did close.");
        c->didCloseInterstitial = true;
        if (c->interstitialAd) c->interstitialAd.reset();
        c->LoadInterstitial();
    };
    on.activityDestroyed = [self] {
        FANController* c = self.get();
        // After a normal close the flag is already up, so only an activity that ended without one
        // is logged.
        if (!c || c->didCloseInterstitial) return;
        Log::info("Interstitial activity destroyed without being closed first.");
        Log::info("Game should resume.");
    };
    // Requested last, so that whatever the load reports finds its callbacks in place.
    interstitialAd->load();
}

void FANController::ShowInterstitial() {
    // The flag is false until a load completes, which also keeps this from calling a unit that was
    // not created yet. A second call before the next ad has loaded does nothing.
    if (!isLoadedInterstitial) return;
    interstitialAd->show();
    isLoadedInterstitial = false;
}

void FANController::LoadRewardedVideo() {
    rewardedVideoAd =
        zb::AdService::current().createAd(zb::AdKind::RewardedVideo, Settings::rewardedVideoPlacementId);
    rewardedVideoAd->registerGameObject(gameObject());
    zb::AdUnitCallbacks& on = rewardedVideoAd->callbacks;
    auto self = ref<FANController>();
    on.loaded = [self] {
        if (FANController* c = self.get()) {
            Log::info("RewardedVideo ad loaded.");
            c->isLoadedRewardVideo = true;
            c->didCloseRewardVideo = false;
        }
    };
    on.failedToLoad = [](const std::string& error) {
        Log::info("RewardedVideo ad failed to load with error: " + error);
    };
    on.impression = [] { Log::info("RewardedVideo ad logged impression."); };
    on.clicked = [] { Log::info("RewardedVideo ad clicked."); };
    on.serverValidated = [] { Log::info("Rewarded video ad validated by server"); };
    on.serverValidationFailed = [] {
        Log::info("Rewarded video ad not validated, or no response from server");
    };
    on.closed = [self] {
        FANController* c = self.get();
        if (!c) return;
        Log::info("Rewarded video ad did close.");
        c->didCloseRewardVideo = true;
        if (c->rewardedVideoAd) c->rewardedVideoAd.reset();
        // A copy: the reward may start another video and replace the callback.
        if (auto reward = c->callBackReward) reward();
        if (FANController* still = self.get()) still->LoadRewardedVideo();
    };
    on.activityDestroyed = [self] {
        FANController* c = self.get();
        if (!c || c->didCloseRewardVideo) return;
        Log::info("Rewarded video activity destroyed without being closed first.");
        Log::info("Game should resume. User should not get a reward.");
    };
    rewardedVideoAd->load();
}

void FANController::ShowRewardedVideo(std::function<void()> reward) {
    if (!isLoadedRewardVideo) return;
    Log::info("callBackFAN");
    // Stored before the show, since the close callback reads it from here. It is not cleared after
    // use and stays until the next show replaces it.
    callBackReward = std::move(reward);
    rewardedVideoAd->show();
    isLoadedRewardVideo = false;
}

// The units are shared pointers, so this gives up the component's own hold on them.
void FANController::onDestroy() {
    interstitialAd.reset();
    Log::info("InterstitialAdTest was destroyed!");
    rewardedVideoAd.reset();
    Log::info("RewardedVideoAdTest was destroyed!");
}
