#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace zb {

class SkeletonAnimationSystem;

// An actor's skeletal visual: one track playing one clip of its SkeletonData at a time.
//
// Timing: a clip's time counts from the frame it was played in, so an event authored at time T fires
// in the frame T * 60 after the play, whichever phase of that frame played it (events at 0 fire in
// the play's own frame when it came before the animation phase, else in the next one). Events come
// in time order, keys at one time in their authored order, then "complete" closes the pass; a loop
// raises all of them again on every pass, a clip played once stops on its last pose after its
// "complete". A listener may play another clip: the old clip raises nothing more.
//
// Root offset: the clip's "root" curve is written into the local x and y of the child object named
// `rootName` ("Root"), on top of where it stood when first found. Put the body's drawing and its
// colliders under that child and they rise with a jump; the actor's own transform stays on the
// ground, where game logic moves it. The child is the animation's own: nothing else should set its
// x and y. Without such a child the offset is still kept in rootOffset(). A negative x scale on the
// actor mirrors the x offset with everything else.
//
// Stepped in the frame's animation phase with scaled game time (a paused game freezes every actor)
// unless `unscaledTime`; no renderer is needed for any of it.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation() = default;
    // Reads the actor's timelines ("Anim/Hero0"); an unreadable file leaves it without clips.
    explicit SkeletonAnimation(const std::string& resourcePath);

    bool setData(const std::string& resourcePath);
    // Replaces the timelines; whatever was playing stops.
    void setData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    // Starts a clip from its beginning, replacing the current one (the same name restarts it). An
    // unknown name is logged and the current clip plays on.
    bool play(const std::string& name, bool loop);
    // The clip playing, "" before the first play.
    const std::string& currentAnimation() const;
    bool looping() const { return loop_; }
    // Seconds into the current pass of the clip.
    double time() const { return time_; }
    float duration() const;
    // A clip played once has reached its end (it holds its last pose until the next play).
    bool isComplete() const { return done_; }

    const std::string& skin() const { return skin_; }
    // False (and logged) for a skin the timelines do not list; the skin worn stays.
    bool setSkin(const std::string& name);

    float timeScale = 1.0f;
    bool unscaledTime = false;
    std::string rootName = "Root";
    Vec2 rootOffset() const { return rootOffset_; }

    Event<const std::string&> onEvent;     // an authored event of the current clip
    Event<const std::string&> onComplete;  // the clip's name, at the end of every pass

    void onEnable() override;
    void onDisable() override;

private:
    friend class SkeletonAnimationSystem;
    void advance(double scaledDelta, double unscaledDelta);
    void applyRoot(const SkeletonClip& clip);
    Transform* rootTransform();

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonClip* clip_ = nullptr;
    bool loop_ = false;
    bool done_ = false;
    double time_ = 0.0;
    std::size_t nextEvent_ = 0;     // first event of the pass not raised yet
    std::uint64_t generation_ = 0;  // one more for every play, so a step sees a listener's play
    std::int64_t playFrame_ = -1;
    std::string skin_ = "default";
    Vec2 rootOffset_{};
    Ref<GameObject> root_;
    Vec2 rootBase_{};
    bool rootSearched_ = false;
};

}  // namespace zb
