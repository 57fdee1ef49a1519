/*
 * Runs the moves that Tween and TweenHandle start. Each new move becomes an entry in the current
 * engine's TweenSystem, and the caller gets a handle holding only the entry's id, so later calls
 * look the entry up again. Once a frame, step() adds the clock's advance to the entries, places
 * their objects along the eased way and calls the callbacks of those that arrive. Ended and
 * stopped entries are only marked at first and erased at the end of a step, so indexes stay valid
 * while callbacks run.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace zb {

namespace {

// Durations are authored floats; the clock sums 1/60 steps in double.
constexpr double kTimeSlack = 1e-6;

struct TweenEntry {
    std::uint64_t id = 0;
    Ref<GameObject> object;
    const Transform* transform = nullptr;  // for stopping by transform; read only while `object` lives
    bool local = false;
    Vec3 from{};
    Vec3 to{};
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Tween::kDefaultEase;
    bool unscaled = false;
    bool started = false;
    bool live = true;
    // Seconds counted since the tween was made, the delay included.
    double elapsed = 0.0;
    std::int64_t madeInFrame = 0;
    std::function<void()> onComplete;
};

// The running tweens of one engine, stepped in the tween phase in the order they were made.
class TweenSystem {
public:
    // Both clocks are read here so that the first step counts only the time since construction,
    // not the engine's whole run.
    explicit TweenSystem(Engine& engine)
        : engine_(engine), lastScaled_(engine.time().now()), lastUnscaled_(engine.time().unscaledNow()) {
        hook_ = engine_.addPhaseHook(FramePhase::Tweens, [this] { step(); });
    }
    ~TweenSystem() { engine_.removePhaseHook(hook_); }
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // TweenHandle's id constructor is private with Tween as its friend, so Tween's own functions
    // pass in the maker.
    TweenHandle add(TweenEntry e, TweenHandle (*makeHandle)(std::uint64_t)) {
        e.id = ++nextId_;
        e.madeInFrame = engine_.time().frame();
        entries_.push_back(std::move(e));
        return makeHandle(nextId_);
    }

    // Ids start at 1, so the 0 of a default handle finds nothing. An entry that has ended but is
    // not yet erased reads as gone too.
    TweenEntry* find(std::uint64_t id) {
        if (id == 0) return nullptr;
        for (auto& e : entries_) {
            if (e.id == id) return e.live ? &e : nullptr;
        }
        return nullptr;
    }

    // Stopped tweens leave their slot until the end of the step, so a callback may stop any of them.
    template <class Pred>
    int stopIf(Pred pred) {
        int n = 0;
        for (auto& e : entries_) {
            if (e.live && pred(e)) {
                e.live = false;
                e.onComplete = nullptr;
                ++n;
            }
        }
        return n;
    }

    int liveCount() const {
        return static_cast<int>(
            std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e.live; }));
    }

private:
    static void place(Transform& t, bool local, Vec3 p) {
        if (local) {
            t.localPosition = p;
        } else {
            t.setPosition(p);
        }
    }

    void step() {
        const double now = engine_.time().now(), unscaledNow = engine_.time().unscaledNow();
        const double scaled = now - lastScaled_, unscaled = unscaledNow - lastUnscaled_;
        lastScaled_ = now;
        lastUnscaled_ = unscaledNow;
        const std::int64_t frame = engine_.time().frame();
        // Tweens made by a callback during the step begin with the next frame. Entries are reached by
        // index: a callback may add tweens and move the list.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenEntry& e = entries_[i];
            if (!e.live) continue;
            GameObject* obj = e.object.get();
            if (!obj) {
                e.live = false;
                continue;
            }
            // A tween made earlier in this same frame is visited but gets no time yet.
            if (e.madeInFrame != frame) e.elapsed += e.unscaled ? unscaled : scaled;
            if (e.elapsed + kTimeSlack < e.delay) continue;
            Transform& t = obj->transform();
            if (!e.started) {
                e.started = true;
                // Taken once, when the delay is over; later steps blend from this fixed point, not
                // from where the object stands.
                e.from = e.local ? t.localPosition : t.position();
            }
            const double moving = e.elapsed - e.delay;
            // Twelve steps of 1/60 s sum to about 0.2, just under the float 0.2f (0.200000003);
            // without the slack the tween would need a thirteenth. A zero duration ends here too
            // and so stays out of the division below.
            if (moving + kTimeSlack >= e.duration) {
                place(t, e.local, e.to);
                e.live = false;
                // Moved to a local because a callback that adds tweens can reallocate the list,
                // and the running function must not move with it. The entry is already dead, so
                // its handle reads as not active inside the callback.
                auto done = std::move(e.onComplete);
                e.onComplete = nullptr;
                if (done) done();  // may add tweens: `e` is not used after this
                continue;
            }
            const float k = easeAt(e.ease, static_cast<float>(moving / e.duration));
            place(t, e.local, e.from + (e.to - e.from) * k);
        }
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.live; }),
                       entries_.end());
    }

    Engine& engine_;
    std::uint64_t hook_ = 0;
    double lastScaled_;
    double lastUnscaled_;
    std::uint64_t nextId_ = 0;
    std::vector<TweenEntry> entries_;
};

TweenSystem& tweens() {
    return Engine::current().system<TweenSystem>();
}

// Negative times count as zero: with neither duration nor delay, the first step to visit the tween
// puts the object on its target.
TweenHandle make(Transform& target, bool local, Vec3 to, float seconds, Ease ease, float delay,
                 TweenHandle (*makeHandle)(std::uint64_t)) {
    TweenEntry e;
    e.object = target.gameObject().ref();
    e.transform = &target;
    e.local = local;
    e.to = to;
    e.duration = std::max(0.0f, seconds);
    e.delay = std::max(0.0f, delay);
    e.ease = ease;
    return tweens().add(std::move(e), makeHandle);
}

}  // namespace

// The engine is checked first, so a handle that outlives it reads as not active.
bool TweenHandle::isActive() const {
    return Engine::exists() && tweens().find(id_) != nullptr;
}

void TweenHandle::stop() const {
    Tween::stop(*this);
}

// Replaces a callback set earlier; on a tween that has ended, fn is dropped without being called.
const TweenHandle& TweenHandle::onComplete(std::function<void()> fn) const {
    if (auto* e = tweens().find(id_)) e->onComplete = std::move(fn);
    return *this;
}

const TweenHandle& TweenHandle::setEase(Ease ease) const {
    if (auto* e = tweens().find(id_)) e->ease = ease;
    return *this;
}

// The delay counts from the making of the tween, not from this call: at 0.1 s elapsed, a delay of
// 0.3 leaves 0.2 s to wait.
const TweenHandle& TweenHandle::setDelay(float seconds) const {
    if (auto* e = tweens().find(id_)) e->delay = std::max(0.0f, seconds);
    return *this;
}

const TweenHandle& TweenHandle::setUnscaled(bool unscaled) const {
    if (auto* e = tweens().find(id_)) e->unscaled = unscaled;
    return *this;
}

TweenHandle Tween::moveTo(Transform& target, Vec3 to, float seconds, Ease ease, float delay) {
    return make(target, false, to, seconds, ease, delay, [](std::uint64_t id) { return TweenHandle(id); });
}

TweenHandle Tween::moveLocalTo(Transform& target, Vec3 to, float seconds, Ease ease, float delay) {
    return make(target, true, to, seconds, ease, delay, [](std::uint64_t id) { return TweenHandle(id); });
}

bool Tween::isActive(TweenHandle h) {
    return h.isActive();
}

// Ids are unique, so at most one entry matches; false means the tween had already ended.
bool Tween::stop(TweenHandle h) {
    return tweens().stopIf([&](const TweenEntry& e) { return e.id == h.id(); }) > 0;
}

int Tween::stopAll() {
    return tweens().stopIf([](const TweenEntry&) { return true; });
}

// The object is tested first because the address of a destroyed transform may since belong to a
// new one.
int Tween::stopAll(const Transform& target) {
    return tweens().stopIf([&](const TweenEntry& e) { return e.object && e.transform == &target; });
}

int Tween::stopAll(const GameObject& target) {
    return stopAll(target.transform());
}

int Tween::activeCount() {
    return tweens().liveCount();
}

}  // namespace zb
