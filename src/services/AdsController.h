#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/services/AdService.h"

// The game's side of advertising: the interstitial shown on the way out of a level, paid for with a
// ruby bonus, and the way every rewarded-video caller hears back. One instance for the whole run; a
// copy brought by a later scene removes itself.
class AdsController : public zb::Component {
public:
    static inline zb::Ref<AdsController> Instance;

    // What an interstitial watched to its close is worth.
    static constexpr int kInterstitialRuby = 3;

    void awake() override;

    // Asks the ad service for an interstitial; InterstitialClosed hears its close.
    void showAds();
    void InterstitialClosed(const std::string& advertiser);

    // Asks the ad service for a rewarded video on behalf of a caller, whose
    // `CompleteMethod(bool completed, const std::string& advertiser)` runs when the video goes away,
    // unless the caller is gone by then. The caller grants its reward only when `completed` holds.
    template <class Caller>
    static void showRewardedVideo(Caller& caller) {
        zb::AdService::current().showRewardedVideo(
            [self = caller.template ref<Caller>()](bool completed, const std::string& advertiser) {
                if (Caller* c = self.get()) c->CompleteMethod(completed, advertiser);
            });
    }

    // The line every CompleteMethod writes first.
    static void logRewardedClosed(bool completed, const std::string& advertiser);
};
