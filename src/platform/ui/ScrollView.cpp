/*
 * Scrolling by drag, wheel or normalized position only works out a wanted offset and passes it to
 * setScrollOffset. That method zeroes a locked axis, clamps to the content's overhang, moves the
 * content and raises onValueChanged if the offset changed. lateUpdate sends the stored offset down
 * the same path, so a change in the view's or the content's size is picked up there.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace zb {

Vec2 ScrollView::maxScroll() const {
    const auto* view = getComponent<RectTransform>();
    const auto* c = content.get();
    if (!view || !c) return {};
    const Vec2 v = view->size(), s = c->size();
    return {std::max(0.0f, s.x - v.x), std::max(0.0f, s.y - v.y)};
}

void ScrollView::setScrollOffset(Vec2 offset) {
    const Vec2 most = maxScroll();
    Vec2 next{horizontal ? offset.x : 0.0f, vertical ? offset.y : 0.0f};
    // std::clamp returns NaN as it is, and NaN differs from itself, so the event would fire on
    // every lateUpdate.
    if (std::isnan(next.x)) next.x = 0.0f;
    if (std::isnan(next.y)) next.y = 0.0f;
    next = {std::clamp(next.x, 0.0f, most.x), std::clamp(next.y, 0.0f, most.y)};
    const bool changed = !(next == offset_);
    offset_ = next;
    apply();
    if (changed) onValueChanged.raise(normalizedPosition());
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 most = maxScroll();
    return {most.x > 0.0f ? offset_.x / most.x : 0.0f, most.y > 0.0f ? offset_.y / most.y : 0.0f};
}

void ScrollView::setNormalizedPosition(Vec2 t) {
    const Vec2 most = maxScroll();
    // With 500 units of content in a 300 unit view, 0.5 gives offset 100 and puts the content at
    // -100.
    setScrollOffset({t.x * most.x, t.y * most.y});
}

void ScrollView::apply() {
    auto* c = content.get();
    if (!c) return;
    c->setAnchoredPosition({-offset_.x, -offset_.y});
}

void ScrollView::onDrag(const PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    setScrollOffset(offset_ - e.delta);
}

void ScrollView::onScroll(const PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    // A wheel turned away from the player shows what lies above.
    const float dy = vertical ? -e.scroll.y : 0.0f;
    const float dx = horizontal ? (vertical ? e.scroll.x : -e.scroll.y + e.scroll.x) : 0.0f;
    setScrollOffset(offset_ + Vec2{dx, dy} * scrollSensitivity);
}

void ScrollView::lateUpdate() {
    setScrollOffset(offset_);
}

}  // namespace zb
