#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"

namespace zb {

class Canvas;

// Something drawn on a canvas inside its object's rect: the common part of Image and Text.
// Game code sets colour and visibility; the renderer reads them with the rect and the clip.
class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether pointers hit it. Hits go to the nearest pointer handler on its object or above.
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return getComponent<RectTransform>(); }
    Rect worldRect() const;
    // The intersection of the rects of every RectMask above (or on) it, when there is one.
    std::optional<Rect> clipRect() const;
    // Drawn this frame: active, enabled, on a canvas and not clipped away entirely.
    bool isVisible() const;
    // Would take a pointer at p (canvas coordinates).
    bool hitTest(Vec2 p) const;
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    void awake() override;
};

}  // namespace zb
