#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"

namespace zb {

class GameObject;

// A handle on one running tween. It stays valid to hold after the tween ends: it then reads as not
// active and its calls do nothing. The setters are meant to be chained right after the tween is made:
//   Tween::moveTo(transform(), target, 0.2f).setDelay(0.3f).onComplete([this] { land(); });
class TweenHandle {
public:
    TweenHandle() = default;
    bool isActive() const;
    // Ends the tween where it is, without its completion callback.
    void stop() const;
    const TweenHandle& onComplete(std::function<void()> fn) const;
    const TweenHandle& setEase(Ease ease) const;
    const TweenHandle& setDelay(float seconds) const;
    // Runs on real time, through a pause (interface slides).
    const TweenHandle& setUnscaled(bool unscaled = true) const;
    std::uint64_t id() const { return id_; }
    bool operator==(const TweenHandle&) const = default;

private:
    friend class Tween;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// Moves transforms over time, stepped in the frame's tween phase (after routines, before animation).
//
// Timing: a tween counts from the frame it was made in: one of 0.2 s with no delay reaches its target
// 12 frames later, exactly, and then calls its completion. The way starts from where the object
// stands when the delay is over, so a delayed move picks up whatever happened meanwhile. Game time
// by default (a paused game freezes tweens), real time on request. A tween whose object is
// destroyed ends quietly, without its callback. Two tweens on one transform both run; the later one
// made wins each frame, so stop the old one first when a move replaces another.
class Tween {
public:
    // A move that starts briskly and settles: what a push, a lunge or a knock-back looks like.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    // To a world position.
    static TweenHandle moveTo(Transform& target, Vec3 to, float seconds, Ease ease = kDefaultEase,
                              float delay = 0.0f);
    // To a position relative to the parent.
    static TweenHandle moveLocalTo(Transform& target, Vec3 to, float seconds, Ease ease = kDefaultEase,
                                   float delay = 0.0f);

    static bool isActive(TweenHandle h);
    static bool stop(TweenHandle h);
    // Every running tween; the number stopped.
    static int stopAll();
    static int stopAll(const Transform& target);
    static int stopAll(const GameObject& target);
    static int activeCount();
};

}  // namespace zb
