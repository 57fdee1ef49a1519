/*
 * Plays named states against the engine clock and raises the events authored inside them. play()
 * only records the state and its start time; the work happens when AnimationSystem, hooked into
 * the animation phase, calls advance() on its enabled animators. advance() compares the elapsed
 * time with the time reached by the previous step and raises what lies between. Listeners run in
 * the middle of that walk, so the state is checked again after each call to them.
 */
#include "platform/anim/StateAnimator.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace zb {

namespace {
constexpr double kTimeSlack = 1e-6;
}  // namespace

void StateAnimator::addClip(Clip clip) {
    std::sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](auto& c) { return c.name == clip.name; });
    if (it != clips_.end()) {
        *it = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
}

// start_ is taken from whichever clock unscaledTime selects, so choose the clock before play();
// switching later compares two different clocks.
double StateAnimator::now() const {
    auto& t = Engine::current().time();
    return unscaledTime ? t.unscaledNow() : t.now();
}

void StateAnimator::play(const std::string& state) {
    state_ = state;
    start_ = now();
    lastT_ = -1.0;  // an event at time 0 fires on the first step
    finished_ = false;
    history_.push_back(state);
    if (history_.size() > 32) history_.erase(history_.begin());
}

double StateAnimator::stateTime() const { return state_.empty() ? 0.0 : now() - start_; }

const StateAnimator::Clip* StateAnimator::clip() const {
    for (auto& c : clips_) {
        if (c.name == state_) return &c;
    }
    return nullptr;
}

void StateAnimator::onEnable() { Engine::current().system<AnimationSystem>().add(*this); }

void StateAnimator::onDisable() { Engine::current().system<AnimationSystem>().remove(*this); }

void StateAnimator::advance() {
    const Clip* c = clip();
    if (!c || finished_) return;
    // A copy, because a listener's play() overwrites state_ while this name is still needed.
    const std::string playing = state_;
    double t = stateTime();
    // Events between the last step and now, pass by pass for looping clips.
    while (true) {
        // Both ends of the window carry the same slack, so an event near a step boundary falls
        // into one step, not two or none.
        const double passEnd = c->duration > 0 ? std::min<double>(t, c->duration) : t;
        for (auto& m : c->events) {
            // Authored times are floats; the clock sums 1/60 steps in double.
            if (m.time > lastT_ + kTimeSlack && m.time <= passEnd + kTimeSlack) {
                onEvent.raise(m.event);
                if (state_ != playing || !clip()) return;  // a listener changed the state
            }
        }
        lastT_ = passEnd;
        // A clip without a positive duration has no end: it never completes, and looping over it
        // here would not terminate.
        if (c->duration <= 0 || t + kTimeSlack < c->duration) return;
        onComplete.raise(playing);
        if (state_ != playing) return;
        if (!c->loop) {
            finished_ = true;
            return;
        }
        // Moving the start keeps stateTime() within the pass. With a 0.5 s loop and t = 1.2, two
        // passes complete and t ends at 0.2.
        start_ += c->duration;
        t -= c->duration;
        lastT_ = -1.0;
    }
}

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.addPhaseHook(FramePhase::Animation, [this] { step(); });
}

// The hook captured this object, so it must not outlive it.
AnimationSystem::~AnimationSystem() { engine_.removePhaseHook(hook_); }

void AnimationSystem::add(StateAnimator& a) {
    // Keeps an animator from being listed, and so stepped, twice.
    remove(a);
    animators_.push_back(a.ref<StateAnimator>());
}

void AnimationSystem::remove(StateAnimator& a) {
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(),
                                    [&](const Ref<StateAnimator>& r) { return !r || r.get() == &a; }),
                     animators_.end());
}

void AnimationSystem::step() {
    // Listeners may enable or disable animators, which edits animators_; one added now waits for
    // the next frame.
    auto copy = animators_;
    for (auto& r : copy) {
        if (StateAnimator* a = r.get(); a && a->isActiveAndEnabled()) a->advance();
    }
}

}  // namespace zb
