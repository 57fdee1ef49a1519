#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace zb {

class Graphic;

// The root of a widget tree, laid out in the 1280 x 720 reference canvas that the window scales.
// Canvases draw in ascending sortingOrder (ties in the order they were created); inside one canvas,
// the hierarchy's order: a parent before its children, earlier siblings before later ones. A canvas
// below another canvas joins its parent's order, unless it overrides sorting: then it is a layer of
// its own (a tutorial raises the control it points at that way).
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    void awake() override;

    // Whether this canvas starts a drawing layer of its own.
    bool isLayerRoot() const;

    // Every visible graphic of the loaded scenes, back to front: what the renderer draws.
    static std::vector<Graphic*> graphicsInDrawOrder();
    // The graphics under a canvas point that take pointers, topmost first.
    static std::vector<Graphic*> raycastAll(Vec2 point);
    static Graphic* raycast(Vec2 point);
};

}  // namespace zb
