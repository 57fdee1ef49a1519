/*
 * Positions a group's children by rewriting their anchors, pivots and positions, then optionally
 * sizes the group to fit them. layout() gathers the children that take part, places them as a grid
 * or along a single axis, and records the span they cover. Rows and columns share one code path by
 * addressing x and y through an axis index. Values set by hand on the rewritten fields are lost at
 * the next layout.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace zb {

namespace {

// Axis 0 is x, axis 1 is y.
float& at(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void pinTopLeft(RectTransform& rt, float x, float y) {
    rt.anchorMin = rt.anchorMax = {0.0f, 0.0f};
    rt.pivot = {0.0f, 0.0f};
    rt.setAnchoredPosition({x, y});
}

}  // namespace

void LayoutGroup::layout() {
    auto* self = getComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> items;
    for (Transform* t : transform().children()) {
        auto& obj = t->gameObject();
        // A skipped child takes no slot, so later ones close the gap.
        if (!obj.activeSelf() || obj.isDestroyed()) continue;
        if (auto* rt = obj.getComponent<RectTransform>()) items.push_back(rt);
    }
    const Vec2 own = self->size();
    Vec2 extent{};  // the children's span, without padding

    if (kind == Kind::Grid) {
        int cols = columns;
        if (cols <= 0) {
            const float inner = own.x - padding.left - padding.right;
            // The last column has no spacing after it, so one spacing is added to the width first:
            // an inner width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
            cols = std::max(1, static_cast<int>(std::floor((inner + spacing) / (cellSize.x + spacing))));
        }
        const int n = static_cast<int>(items.size());
        for (int i = 0; i < n; ++i) {
            RectTransform& rt = *items[static_cast<std::size_t>(i)];
            rt.sizeDelta = cellSize;
            pinTopLeft(rt, padding.left + static_cast<float>(i % cols) * (cellSize.x + spacing),
                       padding.top + static_cast<float>(i / cols) * (cellSize.y + spacing));
        }
        // Rows round up: 7 items in 3 columns give 9 / 3 = 3 rows.
        const int usedCols = std::min(n, cols), rows = (n + cols - 1) / cols;
        // Each cell was counted with a spacing, so the trailing one comes off.
        if (usedCols > 0) extent.x = static_cast<float>(usedCols) * (cellSize.x + spacing) - spacing;
        if (rows > 0) extent.y = static_cast<float>(rows) * (cellSize.y + spacing) - spacing;
    } else {
        const int along = kind == Kind::Row ? 0 : 1, across = 1 - along;
        const Vec2 padBefore{padding.left, padding.top}, padAfter{padding.right, padding.bottom};
        float cursor = 0.0f;
        for (std::size_t i = 0; i < items.size(); ++i) {
            RectTransform& rt = *items[i];
            if (i > 0) cursor += spacing;
            // Along the flow every child is pinned; across it, a child that stretches keeps stretching
            // over the inner span (the full-width rows of a list).
            const bool stretches = get(rt.anchorMin, across) != get(rt.anchorMax, across);
            // Must follow the stretch test above, which reads the anchors across the flow before
            // they are overwritten.
            at(rt.anchorMin, along) = at(rt.anchorMax, along) = 0.0f;
            at(rt.anchorMin, across) = 0.0f;
            at(rt.anchorMax, across) = stretches ? 1.0f : 0.0f;
            // Size is the anchor span plus sizeDelta, so a negative delta insets the child: a 300
            // wide column with 10 padding on each side gives 280.
            if (stretches) at(rt.sizeDelta, across) = -(get(padBefore, across) + get(padAfter, across));
            rt.pivot = {0.0f, 0.0f};
            Vec2 pos;
            at(pos, along) = get(padBefore, along) + cursor;
            at(pos, across) = get(padBefore, across);
            rt.setAnchoredPosition(pos);
            // Read only after the anchors are collapsed along the flow, so the length is the
            // child's own sizeDelta and not a share of the group's.
            const Vec2 sz = rt.size();
            cursor += get(sz, along);
            if (!stretches) at(extent, across) = std::max(get(extent, across), get(sz, across));
        }
        at(extent, along) = cursor;
    }

    if (!fitContent) return;
    if (kind == Kind::Row) {
        // sizeDelta is the actual size only while both anchors coincide; with stretched anchors it
        // would be added to the parent's span.
        if (self->anchorMin.x == self->anchorMax.x)
            self->sizeDelta.x = extent.x + padding.left + padding.right;
    } else if (self->anchorMin.y == self->anchorMax.y) {
        // Grids come here as well as columns. With no children the height is just the padding.
        self->sizeDelta.y = extent.y + padding.top + padding.bottom;
    }
}

}  // namespace zb
