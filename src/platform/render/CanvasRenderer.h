#pragma once

namespace zb {

class Painter;

// Draws every active canvas of the loaded scenes, in sorting order, in the 1280 x 720 reference
// canvas's pixels: images (pictures through the art registry's sprite painters, fills and sweeps),
// texts with their colour markup, buttons in their states, sliders, scroll views clipped to their
// masks, input fields with their caret, raised widgets (SortingOverride) above the rest.
class CanvasRenderer {
public:
    static void draw(Painter& painter);
};

}  // namespace zb
