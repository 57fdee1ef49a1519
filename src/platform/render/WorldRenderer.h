#pragma once

namespace zb {

class Painter;

// Draws the world as the main camera sees it, in the 1280 x 720 reference pixels: every active
// object with a MeshRenderer, in sorting order (creation order on ties), through the art registry's
// world painters, with the camera's shake states applied when shaking is on.
class WorldRenderer {
public:
    static void draw(Painter& painter);
    // World units to reference pixels at the main camera's zoom.
    static float pixelsPerUnit();
};

}  // namespace zb
