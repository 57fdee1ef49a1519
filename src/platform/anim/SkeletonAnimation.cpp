#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace zb {

namespace {
// Authored times are floats; the clock sums 1/60 steps in double.
constexpr double kTimeSlack = 1e-6;
const std::string kNoAnimation;
}  // namespace

// Steps every enabled skeleton once a frame, in the animation phase, in the order they were enabled.
class SkeletonAnimationSystem {
public:
    explicit SkeletonAnimationSystem(Engine& engine)
        : engine_(engine), lastScaled_(engine.time().now()), lastUnscaled_(engine.time().unscaledNow()) {
        hook_ = engine_.addPhaseHook(FramePhase::Animation, [this] { step(); });
    }
    ~SkeletonAnimationSystem() { engine_.removePhaseHook(hook_); }
    SkeletonAnimationSystem(const SkeletonAnimationSystem&) = delete;
    SkeletonAnimationSystem& operator=(const SkeletonAnimationSystem&) = delete;

    void add(SkeletonAnimation& s) {
        remove(s);
        entries_.push_back(s.ref<SkeletonAnimation>());
    }
    // Leaves an empty slot while a step runs, so the step's walk over the list stays valid.
    void remove(SkeletonAnimation& s) {
        for (auto& r : entries_) {
            if (r.get() == &s) r.reset();
        }
    }

private:
    void step() {
        // Deltas in double, straight from the clock, so long loops do not drift off their frames.
        const double now = engine_.time().now(), unscaledNow = engine_.time().unscaledNow();
        const double scaled = now - lastScaled_, unscaled = unscaledNow - lastUnscaled_;
        lastScaled_ = now;
        lastUnscaled_ = unscaledNow;
        // Skeletons enabled by a listener during the step wait for the next frame.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held for the step: a listener may destroy the actor while it raises events.
            if (auto s = entries_[i].weak().lock(); s && !s->isDestroyed() && s->isActiveAndEnabled()) {
                s->advance(scaled, unscaled);
            }
        }
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& r) { return !r; }),
                       entries_.end());
    }

    Engine& engine_;
    std::uint64_t hook_ = 0;
    double lastScaled_;
    double lastUnscaled_;
    std::vector<Ref<SkeletonAnimation>> entries_;
};

SkeletonAnimation::SkeletonAnimation(const std::string& resourcePath) {
    setData(resourcePath);
}

bool SkeletonAnimation::setData(const std::string& resourcePath) {
    auto d = SkeletonData::load(resourcePath);
    setData(d);
    return d != nullptr;
}

void SkeletonAnimation::setData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    clip_ = nullptr;
    loop_ = false;
    done_ = false;
    time_ = 0.0;
    nextEvent_ = 0;
    ++generation_;
    rootOffset_ = {};
    if (!data_ || !data_->hasSkin(skin_)) skin_ = data_ ? data_->defaultSkin() : "default";
}

const std::string& SkeletonAnimation::currentAnimation() const {
    return clip_ ? clip_->name : kNoAnimation;
}

float SkeletonAnimation::duration() const {
    return clip_ ? clip_->duration : 0.0f;
}

bool SkeletonAnimation::play(const std::string& name, bool loop) {
    const SkeletonClip* c = data_ ? data_->find(name) : nullptr;
    if (!c) {
        Log::error("animation " + name + " not found in " +
                   (data_ ? data_->path : std::string("(no timelines)")) + "; " +
                   (clip_ ? clip_->name : std::string("nothing")) + " plays on");
        return false;
    }
    clip_ = c;
    loop_ = loop;
    done_ = false;
    time_ = 0.0;
    nextEvent_ = 0;
    ++generation_;
    playFrame_ = Engine::current().time().frame();
    if (!root_) rootSearched_ = false;  // the root may have been made since the last look
    applyRoot(*c);
    return true;
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!data_ || !data_->hasSkin(name)) {
        Log::error("skin " + name + " not found in " + (data_ ? data_->path : std::string("(no timelines)")) +
                   "; " + skin_ + " stays");
        return false;
    }
    skin_ = name;
    return true;
}

void SkeletonAnimation::onEnable() {
    Engine::current().system<SkeletonAnimationSystem>().add(*this);
}

void SkeletonAnimation::onDisable() {
    Engine::current().system<SkeletonAnimationSystem>().remove(*this);
}

Transform* SkeletonAnimation::rootTransform() {
    if (GameObject* r = root_.get()) return &r->transform();
    if (rootSearched_) return nullptr;
    rootSearched_ = true;
    GameObject* r = gameObject().findChild(rootName);
    if (!r) return nullptr;
    root_ = r->ref();
    rootBase_ = {r->transform().localPosition.x, r->transform().localPosition.y};
    return &r->transform();
}

void SkeletonAnimation::applyRoot(const SkeletonClip& clip) {
    rootOffset_ = clip.rootAt(time_);
    if (Transform* r = rootTransform()) {
        r->localPosition.x = rootBase_.x + rootOffset_.x;
        r->localPosition.y = rootBase_.y + rootOffset_.y;
    }
}

void SkeletonAnimation::advance(double scaledDelta, double unscaledDelta) {
    if (!clip_ || done_) return;
    double dt = (unscaledTime ? unscaledDelta : scaledDelta) * static_cast<double>(timeScale);
    // A clip played earlier in this frame starts at 0 here: its events at 0 fire now.
    if (playFrame_ == Engine::current().time().frame() || dt < 0.0) dt = 0.0;
    const auto keep = data_;  // a listener may replace the timelines the clip lives in
    const SkeletonClip& c = *clip_;
    const std::uint64_t gen = generation_;
    const double dur = c.duration;
    double t = time_ + dt;
    while (true) {
        const double passEnd = std::min(t, dur);
        time_ = std::max(0.0, passEnd);
        while (nextEvent_ < c.events.size() && c.events[nextEvent_].time <= passEnd + kTimeSlack) {
            const auto& e = c.events[nextEvent_++];
            onEvent.raise(e.name);
            if (generation_ != gen) return;
            // Deactivated by a listener: it stops here and goes on from here when it comes back.
            if (!isActiveAndEnabled()) {
                applyRoot(c);
                return;
            }
        }
        if (t + kTimeSlack < dur) break;
        if (!loop_) {
            done_ = true;
            time_ = dur;
            applyRoot(c);
            onComplete.raise(c.name);
            return;
        }
        // The next pass begins before "complete" is heard, so a listener that stops the actor
        // there finds it ready to go on.
        t = std::max(0.0, t - dur);
        time_ = t;
        nextEvent_ = 0;
        onComplete.raise(c.name);
        if (generation_ != gen) return;
        if (!isActiveAndEnabled()) {
            applyRoot(c);
            return;
        }
        if (dur <= kTimeSlack) break;  // a loop of no length completes once a frame
    }
    applyRoot(c);
}

}  // namespace zb
