/*
 * Plays house ads one at a time on a screen that exists only as data. Loading, clicks, impressions
 * and refused videos put their answers in a queue through later(); frame() runs that queue,
 * advances the ad's clock, and calls finish() once the ad has run its length or a close was asked
 * for. Each ad comes on screen through present(), which records who is to hear of its end. Nothing
 * moves unless frame() is called, and a callback may replace the service while it runs.
 */
#include "platform/services/LocalAdService.h"

#include <cmath>
#include <utility>

#include "platform/core/Engine.h"

namespace zb {

namespace {
// Lengths are authored in seconds; the clock sums 1/60 steps in double.
constexpr double kTimeSlack = 1e-6;

std::int64_t frameNow() {
    return Engine::exists() ? Engine::current().time().frame() : -1;
}
}  // namespace

// Rounds up, so 3.5 seconds left shows 4. The slack keeps a summing error from showing a second
// too many: 3.0000000001 left gives 3, not 4.
int HouseAdScreen::secondsLeft() const {
    const double left = length - elapsed;
    if (left <= kTimeSlack) return 0;
    return static_cast<int>(std::ceil(left - kTimeSlack));
}

// A house ad loaded for one placement. It has an ad whenever its service had fill when it loaded.
class LocalAdUnit : public AdUnit {
public:
    LocalAdUnit(LocalAdService& service, AdKind kind, std::string placementId)
        : AdUnit(kind, std::move(placementId)), service_(&service), serviceAlive_(service.alive_) {}

    void load() override {
        LocalAdService* s = service();
        if (!s) return;
        // Fill is taken as it stands when the ad is asked for, not when the answer comes. The weak
        // handle lets a dropped ad go unanswered, and the locked one keeps the ad alive while its
        // own callback releases it.
        s->later([self = weakSelf(), filled = s->fill] {
            auto unit = self.lock();
            if (!unit) return;
            if (filled) {
                unit->loaded_ = true;
                unit->report(&AdUnitCallbacks::loaded);
            } else {
                unit->reportError(LocalAdService::kNoFillError);
            }
        });
    }

    bool isLoaded() const override { return loaded_; }

    bool show() override {
        LocalAdService* s = service();
        if (!s || !loaded_) return false;
        LocalAdService::Audience audience;
        audience.unit = weakSelf();
        if (!s->present(kind(), std::move(audience))) return false;
        // Spent only once present() has accepted it: an ad refused because another is on screen
        // stays loaded.
        loaded_ = false;
        return true;
    }

    void deliver(std::function<void()> AdUnitCallbacks::*which) { report(which); }

private:
    std::weak_ptr<LocalAdUnit> weakSelf() {
        return std::static_pointer_cast<LocalAdUnit>(shared_from_this());
    }
    // The raw pointer may be used only while the service's token lives.
    LocalAdService* service() const { return serviceAlive_.expired() ? nullptr : service_; }

    LocalAdService* service_;
    std::weak_ptr<int> serviceAlive_;
    bool loaded_ = false;
};

LocalAdService::LocalAdService() = default;
LocalAdService::~LocalAdService() = default;

void LocalAdService::showInterstitial(ClosedCallback onClosed) {
    if (!fill) return;
    Audience audience;
    audience.onClosed = std::move(onClosed);
    present(AdKind::Interstitial, std::move(audience));
}

void LocalAdService::showRewardedVideo(CompletionCallback onComplete) {
    if (fill && !screen_.visible) {
        Audience audience;
        audience.onComplete = std::move(onComplete);
        present(AdKind::RewardedVideo, std::move(audience));
        return;
    }
    if (onComplete) later([onComplete, name = advertiser] { onComplete(false, name); });
}

std::shared_ptr<AdUnit> LocalAdService::createAd(AdKind kind, const std::string& placementId) {
    return std::make_shared<LocalAdUnit>(*this, kind, placementId);
}

bool LocalAdService::present(AdKind kind, Audience audience) {
    if (screen_.visible) return false;
    followEngineFrames();
    screen_.visible = true;
    screen_.kind = kind;
    screen_.advertiser = advertiser;
    screen_.headline = headline;
    screen_.length = kind == AdKind::Interstitial ? interstitialSeconds : rewardedVideoSeconds;
    screen_.elapsed = 0.0;
    audience_ = std::move(audience);
    closeRequested_ = false;
    // The frame it appears in does not count towards its length.
    shownInFrame_ = frameNow();
    // Only ads made by createAd() have a unit; for the service's own show calls the empty handle
    // reads as expired.
    if (!audience_.unit.expired())
        later([unit = audience_.unit] { tell(unit, &AdUnitCallbacks::impression); });
    return true;
}

void LocalAdService::close() {
    if (screen_.visible) closeRequested_ = true;
}

void LocalAdService::click() {
    if (screen_.visible) later([unit = audience_.unit] { tell(unit, &AdUnitCallbacks::clicked); });
}

void LocalAdService::frame(double realSeconds) {
    // Taken out before running, so work queued by a callback waits for the next frame and cannot
    // disturb this loop.
    auto due = std::move(pending_);
    pending_.clear();
    // Held on the stack because the members are gone if a callback destroys the service.
    const std::weak_ptr<int> alive = alive_;
    for (auto& fn : due) {
        fn();
        if (alive.expired()) return;  // a callback replaced the service
    }
    if (!screen_.visible) return;
    if (frameNow() != shownInFrame_) screen_.elapsed += realSeconds;
    // Steps of 1/60 may sum to just under 3.0 after 180 frames; the slack ends the ad there
    // instead of a frame later. A close asked for in that same frame still counts as watched to
    // the end.
    const bool atEnd = screen_.elapsed + kTimeSlack >= screen_.length;
    if (atEnd || closeRequested_) finish(atEnd);
}

// Everything the callbacks need is moved or copied into locals first. Once the first one runs, the
// next ad may have filled the members or the service may be gone, so no member is touched after
// that.
void LocalAdService::finish(bool watchedToEnd) {
    const AdKind kind = screen_.kind;
    const std::string name = screen_.advertiser;
    Audience audience = std::move(audience_);
    audience_ = {};
    // Off the screen before anyone hears of it: a callback may show the next ad at once.
    screen_ = {};
    closeRequested_ = false;
    if (kind == AdKind::Interstitial) {
        if (audience.onClosed) audience.onClosed(name);
        tell(audience.unit, &AdUnitCallbacks::closed);
        return;
    }
    if (audience.onComplete) audience.onComplete(watchedToEnd, name);
    if (watchedToEnd) {
        tell(audience.unit, &AdUnitCallbacks::serverValidated);
        tell(audience.unit, &AdUnitCallbacks::closed);
    } else {
        tell(audience.unit, &AdUnitCallbacks::activityDestroyed);
    }
}

void LocalAdService::later(std::function<void()> fn) {
    pending_.push_back(std::move(fn));
    followEngineFrames();
}

void LocalAdService::tell(const std::weak_ptr<LocalAdUnit>& unit,
                          std::function<void()> AdUnitCallbacks::*which) {
    if (auto u = unit.lock()) u->deliver(which);
}

}  // namespace zb
