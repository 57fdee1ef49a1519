#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace zb {

// How a world object is drawn: the art id the renderer draws procedurally (an actor kind, a pickup,
// an effect) and its place in the draw order, higher in front. Game logic only sets these.
class MeshRenderer : public Component {
public:
    std::string art;
    int sortingOrder = 0;
    // Tint multiplier the renderer applies (hit flashes use it), 0xRRGGBBAA.
    unsigned tint = 0xffffffffu;
    // Game time at which it last came into view: a number pops and rises, a burst fades from then,
    // however often the world is drawn.
    double shownAt = 0.0;

    void onEnable() override { shownAt = Time::time(); }
};

}  // namespace zb
