#pragma once
#include <string>

#include "platform/core/Component.h"

namespace zb {

// How a world object is drawn: the art id the renderer draws procedurally (an actor kind, a pickup,
// an effect) and its place in the draw order, higher in front. Game logic only sets these.
class MeshRenderer : public Component {
public:
    std::string art;
    int sortingOrder = 0;
    // Tint multiplier the renderer applies (hit flashes use it), 0xRRGGBBAA.
    unsigned tint = 0xffffffffu;
};

}  // namespace zb
