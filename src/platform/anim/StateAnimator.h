#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace zb {

class Engine;

// Plays named states ("popupOpen", "heroHit", "cameraVibrate1" ...). It remembers the state and its
// start time, so a renderer can draw flashes, shakes and slides from them, and raises the events
// authored at times within a state. States without a clip simply run on until the next play.
class StateAnimator : public Component {
public:
    struct Clip {
        std::string name;
        float duration = 0.0f;
        bool loop = false;
        struct Mark {
            float time = 0.0f;
            std::string event;
        };
        std::vector<Mark> events;  // in time order
    };

    // Interface animations keep running while the game is paused.
    bool unscaledTime = false;

    void addClip(Clip clip);
    void play(const std::string& state);
    const std::string& state() const { return state_; }
    // Seconds since the current state started, in the animator's time.
    double stateTime() const;
    bool finished() const { return finished_; }
    // Every state played, oldest first (the last 32), for tests and replays.
    const std::vector<std::string>& history() const { return history_; }

    Event<const std::string&> onEvent;     // an authored event of the current state
    Event<const std::string&> onComplete;  // a clip reached its end (every pass of a loop)

    void onEnable() override;
    void onDisable() override;
    // Advanced by the animation phase of the frame.
    void advance();

private:
    const Clip* clip() const;
    double now() const;
    std::vector<Clip> clips_;
    std::string state_;
    double start_ = 0.0;
    double lastT_ = 0.0;
    bool finished_ = false;
    std::vector<std::string> history_;
};

// Steps every enabled animator once a frame, in the animation phase.
class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    void add(StateAnimator& a);
    void remove(StateAnimator& a);

private:
    void step();
    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::vector<Ref<StateAnimator>> animators_;
};

}  // namespace zb
