#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/AdService.h"

// Drives one ad network directly, one interstitial and one rewarded video at a time. Nothing in the
// game's flow calls it: its four actions are there for scene buttons. Loading starts only when asked;
// every normal close loads the next ad of the same kind.
class FANController : public zb::Component {
public:
    // The network's placements, kept as settings so a release build can point them elsewhere.
    struct Settings {
        static inline std::string interstitialPlacementId = "zorvikbrawl2_interstitial";
        static inline std::string rewardedVideoPlacementId = "zorvikbrawl2_rewarded_video";
        static void restoreInitialValues();
    };

    bool isLoadedInterstitial = false;
    bool isLoadedRewardVideo = false;

    void onDestroy() override;

    void LoadInterstitial();
    void ShowInterstitial();
    void LoadRewardedVideo();
    // Does nothing until a video has loaded, keeping the callback of the last show.
    void ShowRewardedVideo(std::function<void()> reward);

private:
    std::shared_ptr<zb::AdUnit> interstitialAd;
    bool didCloseInterstitial = false;
    std::shared_ptr<zb::AdUnit> rewardedVideoAd;
    bool didCloseRewardVideo = false;
    std::function<void()> callBackReward;
};
