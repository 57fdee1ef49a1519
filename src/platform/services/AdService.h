#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace zb {

class GameObject;
class LocalAdService;

enum class AdKind { Interstitial, RewardedVideo };

// What one ad of a placement reports to whoever loaded it. Any of them may be left empty.
struct AdUnitCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> impression;
    std::function<void()> clicked;
    // Closed the normal way: an interstitial whenever the player closes it, a rewarded video once it
    // has played to its end.
    std::function<void()> closed;
    // The ad's screen went away without a normal close: a rewarded video left early earns nothing.
    std::function<void()> activityDestroyed;
    std::function<void()> serverValidated;
    std::function<void()> serverValidationFailed;
};

// One ad of one placement, loaded and shown on its own: how a single ad network is driven directly.
// Dropping the last handle releases it; a released ad reports nothing more, so a callback may release
// its own ad.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    AdUnit(AdKind kind, std::string placementId);
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    AdKind kind() const { return kind_; }
    const std::string& placementId() const { return placementId_; }

    // Set before loading.
    AdUnitCallbacks callbacks;

    // Ties the callbacks to a scene object: once it is destroyed they are dropped.
    void registerGameObject(GameObject& owner);

    // Asks for an ad; `loaded` or `failedToLoad` follows in a later frame.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // Puts a loaded ad on screen and uses it up. False, with nothing shown, when none is loaded or
    // another ad is already on screen.
    virtual bool show() = 0;

protected:
    // Each runs a copy of the callback: it may release this very ad while it runs.
    void report(std::function<void()> AdUnitCallbacks::*which);
    void reportError(const std::string& error);

private:
    bool ownerGone() const;

    AdKind kind_;
    std::string placementId_;
    Ref<GameObject> owner_;
    bool registered_ = false;
};

// The advertising service: start-up, interstitials with a closed callback and rewarded videos with a
// completion callback, plus single ads driven directly. Callbacks come on the main thread from the
// engine's frames, never inside the call that asked for the ad.
//
// The process has one service: the offline house ads (LocalAdService) until a real network is
// installed.
class AdService {
public:
    using ClosedCallback = std::function<void(const std::string& advertiser)>;
    using CompletionCallback = std::function<void(bool completed, const std::string& advertiser)>;

    virtual ~AdService() = default;

    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;
    // `onClosed` runs when the player closes the interstitial. With none to show it never runs.
    virtual void showInterstitial(ClosedCallback onClosed) = 0;
    // `onComplete` runs when the video goes away: completed only when it was watched to its end. With
    // none to show it runs with completed false.
    virtual void showRewardedVideo(CompletionCallback onComplete) = 0;
    // Whether a rewarded video asked for now would play, so a button can say "not ready" at once
    // instead of waiting for a completion that says nothing.
    virtual bool hasRewardedVideo() const { return true; }
    virtual std::shared_ptr<AdUnit> createAd(AdKind kind, const std::string& placementId) = 0;

    // Called by the running engine once a frame (update phase) with the real time since the last one:
    // ads run through a pause.
    virtual void frame(double realSeconds) = 0;

    // Also makes sure the running engine's frames reach the service.
    static AdService& current();
    static void install(std::unique_ptr<AdService> service);
    // A fresh offline service with fill, installed (every test case starts from one).
    static LocalAdService& installLocal();

protected:
    // For services that start work outside `current()`, such as an ad's own `show`.
    static void followEngineFrames();
};

}  // namespace zb
