#pragma once
#include <vector>

#include "platform/render/Painter.h"

namespace zb {

class GameObject;
struct Vec3;

// Draws the world as the main camera sees it, in the 1280 x 720 reference pixels: every active
// object with a MeshRenderer, in sorting order (creation order on ties), through the art registry's
// world painters, with the camera's shake states applied when shaking is on.
class WorldRenderer {
public:
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;

    static void draw(Painter& painter);
    // World units to reference pixels at the main camera's zoom.
    static float pixelsPerUnit();
    // Where a world point lands on screen this frame, shake included.
    static PointF toScreen(const Vec3& world);
    // The camera's shake this frame in pixels: zero when shaking is off or no shake state runs.
    static PointF shakeOffset();
    // What draw() would paint, back to front.
    static std::vector<const GameObject*> drawList();
};

}  // namespace zb
