#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Text;
}
class GameManager;

// "WALK RIGHT ->" with the key that does it, pulsing over the fight while the start box waits and the
// hero has not moved since it appeared: the clock may already be running, and a hand at the box is
// easy to miss.
class WalkCue : public zb::Component {
public:
    // How far the hero goes before the cue has done its job, in world units.
    static constexpr float kMoved = 0.25f;

    zb::Ref<GameManager> _gameManager;
    zb::Ref<zb::GameObject> cue;
    zb::Ref<zb::Text> txtKeys;

    bool showing() const;
    void update() override;
    // "press Right / D", from the player's mapping.
    static std::string keysLine();

private:
    bool waiting_ = false;  // the box was waiting last frame
    bool moved_ = false;
    float fromX_ = 0.0f;
};
