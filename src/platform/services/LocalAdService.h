#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdService.h"

namespace zb {

class LocalAdUnit;

// What the house ad puts on screen: a renderer draws it, tests read it.
struct HouseAdScreen {
    bool visible = false;
    AdKind kind = AdKind::Interstitial;
    std::string advertiser;
    std::string headline;
    double length = 0.0;   // seconds of real time
    double elapsed = 0.0;  // real time on screen so far

    // Whole seconds still to run, for the countdown in the corner.
    int secondsLeft() const;
};

// The offline ad service: every ad is our own short "house ad" screen. It always has an ad to show
// unless told it has none (`fill = false`), so the game's no-ad paths can run too. An ad closes itself
// at the end of its length; `close()` is the player closing it before then.
class LocalAdService : public AdService {
public:
    static constexpr const char* kNoFillError = "No fill";

    bool fill = true;
    double interstitialSeconds = 3.0;
    double rewardedVideoSeconds = 5.0;
    std::string advertiser = "House";
    std::string headline = "Brawl on!";

    LocalAdService();
    ~LocalAdService() override;
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    void initialize() override { ++initializations_; }
    bool isInitialized() const override { return initializations_ > 0; }
    int initializations() const { return initializations_; }

    void showInterstitial(ClosedCallback onClosed) override;
    void showRewardedVideo(CompletionCallback onComplete) override;
    bool hasRewardedVideo() const override { return fill && !screen_.visible; }
    std::shared_ptr<AdUnit> createAd(AdKind kind, const std::string& placementId) override;
    void frame(double realSeconds) override;

    const HouseAdScreen& screen() const { return screen_; }
    // The player closes the ad on screen; it goes in the next frame. An interstitial closes as at its
    // end; a rewarded video closed early earns nothing.
    void close();
    // The player taps the ad on screen.
    void click();

private:
    friend class LocalAdUnit;

    // Who hears about the ad on screen: exactly one of them is set.
    struct Audience {
        ClosedCallback onClosed;
        CompletionCallback onComplete;
        std::weak_ptr<LocalAdUnit> unit;
    };

    bool present(AdKind kind, Audience audience);
    void finish(bool watchedToEnd);
    // Runs in the next frame, never inside the call that asked.
    void later(std::function<void()> fn);
    static void tell(const std::weak_ptr<LocalAdUnit>& unit, std::function<void()> AdUnitCallbacks::*which);

    HouseAdScreen screen_;
    Audience audience_;
    bool closeRequested_ = false;
    std::int64_t shownInFrame_ = -1;
    std::vector<std::function<void()>> pending_;
    int initializations_ = 0;
    // Ads outlive a replaced service: they check this before reaching it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace zb
