#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace zb {

// An axis-aligned rectangle in canvas units: (x, y) is the top-left corner, y grows downwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Edges on the left and top belong to the rect, those on the right and bottom to the next one,
    // so a pointer on the seam between two buttons of a row hits exactly one of them.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Rect intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// Where a widget sits inside its parent's rect, in the 1280 x 720 reference canvas (origin top-left,
// y down). Anchors are fractions of the parent's rect (0,0 its top-left corner, 1,1 its bottom-right);
// equal anchors pin a point, different ones stretch with the parent. The pivot is the point of the
// widget (fractions of its own size) that sits at the anchor plus the anchored position; scale is taken
// about it. The anchored position is the x and y of the object's local position, so a tween that
// moves the transform moves the widget.
class RectTransform : public Component {
public:
    static constexpr float kCanvasWidth = 1280.0f;
    static constexpr float kCanvasHeight = 720.0f;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Size added to the anchors' span: the whole size when the anchors meet, a margin when they stretch.
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    // The rect in the parent's layout space, before any scale.
    Rect layoutRect() const;
    Vec2 size() const;
    // The rect on the canvas, through every parent's layout and scale. Rotation is not applied.
    Rect worldRect() const;

    // The nearest ancestor with a rect, or nullptr when the parent is the canvas itself.
    RectTransform* parentRect() const;

    // Placement shorthands for scene builders.
    // Top-left corner at (x, y) of the parent's rect, fixed size.
    void place(float x, float y, float w, float h);
    // Fills the parent's rect less the margins.
    void stretch(float left, float top, float right, float bottom);
    // Centred in the parent, fixed size, shifted by (dx, dy).
    void center(float w, float h, float dx = 0.0f, float dy = 0.0f);

private:
    struct Frame;
    Frame frame() const;
};

}  // namespace zb
