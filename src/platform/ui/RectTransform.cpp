#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace zb {

Rect Rect::intersect(const Rect& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
}

// A rect's layout rect in its parent's space, and the map from its own space to the canvas:
// own space is the parent's, scaled about the pivot.
struct RectTransform::Frame {
    Rect layout;
    float sx = 1.0f, sy = 1.0f, tx = 0.0f, ty = 0.0f;  // canvas = s * p + t
};

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& p = transform().localPosition;
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    Vec3& lp = transform().localPosition;
    lp.x = p.x;
    lp.y = p.y;
}

RectTransform* RectTransform::parentRect() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* rt = t->gameObject().getComponent<RectTransform>()) return rt;
    }
    return nullptr;
}

RectTransform::Frame RectTransform::frame() const {
    Frame parent;
    if (const RectTransform* p = parentRect()) {
        parent = p->frame();
        // Children are laid out in the parent's own rect, which in the parent's own space is its layout rect.
    } else {
        parent.layout = {0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    }
    const Rect& pr = parent.layout;
    const Vec2 aMin{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
    const Vec2 aMax{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
    const Vec2 span = aMax - aMin;
    const Vec2 sz = span + sizeDelta;
    const Vec2 pos = anchoredPosition();
    const Vec2 pivotPoint{aMin.x + span.x * pivot.x + pos.x, aMin.y + span.y * pivot.y + pos.y};

    Frame f;
    f.layout = {pivotPoint.x - sz.x * pivot.x, pivotPoint.y - sz.y * pivot.y, sz.x, sz.y};
    // own -> parent: q = pivot + (p - pivot) * s; then parent -> canvas.
    const float s_x = transform().localScale.x, s_y = transform().localScale.y;
    const float ox = pivotPoint.x * (1.0f - s_x), oy = pivotPoint.y * (1.0f - s_y);
    f.sx = parent.sx * s_x;
    f.sy = parent.sy * s_y;
    f.tx = parent.sx * ox + parent.tx;
    f.ty = parent.sy * oy + parent.ty;
    return f;
}

Rect RectTransform::layoutRect() const {
    return frame().layout;
}

Vec2 RectTransform::size() const {
    const Rect r = layoutRect();
    return {r.w, r.h};
}

Rect RectTransform::worldRect() const {
    const Frame f = frame();
    const float x0 = f.sx * f.layout.x + f.tx, x1 = f.sx * f.layout.right() + f.tx;
    const float y0 = f.sy * f.layout.y + f.ty, y1 = f.sy * f.layout.bottom() + f.ty;
    // A mirrored parent (negative scale) still gives a rect with a positive size.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

void RectTransform::place(float x, float y, float w, float h) {
    anchorMin = anchorMax = {0.0f, 0.0f};
    pivot = {0.0f, 0.0f};
    sizeDelta = {w, h};
    setAnchoredPosition({x, y});
}

void RectTransform::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    setAnchoredPosition({(left - right) * 0.5f, (top - bottom) * 0.5f});
}

void RectTransform::center(float w, float h, float dx, float dy) {
    anchorMin = anchorMax = {0.5f, 0.5f};
    pivot = {0.5f, 0.5f};
    sizeDelta = {w, h};
    setAnchoredPosition({dx, dy});
}

}  // namespace zb
