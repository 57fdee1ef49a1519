/*
 * Turns a value or a pointer position into a stored number and lays out the fill and the handle to
 * match. Setters and pointer events end in set, which clamps, stores, redraws and then tells
 * listeners. The rects are driven by the fraction of the range, not by the value itself.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace zb {

float Slider::clampToRange(float v) const {
    if (std::isnan(v)) v = min_;
    // The minimum may be the larger bound, which makes a slider that falls from left to right, but
    // std::clamp needs its bounds in order.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

bool Slider::set(float v, bool notify) {
    const float next = clampToRange(v);
    const bool changed = next != value_;
    value_ = next;
    // Done even for an equal value, because setRange can change its fraction.
    updateVisuals();
    if (changed && notify) onValueChanged.raise(value_);
    return changed;
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    // Works for a reversed range too: from 10 down to 0, the value 7 gives -3 / -10 = 0.3.
    return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) {
    if (std::isnan(t)) t = 0.0f;
    setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::updateVisuals() {
    const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (auto* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (auto* handle = handleRect.get()) {
        handle->anchorMin.x = handle->anchorMax.x = t;
    }
}

void Slider::setFromPointer(Vec2 p) {
    if (!interactable || !isActiveAndEnabled()) return;
    const auto* rt = getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->worldRect();
    if (r.w <= 0.0f) return;
    setNormalizedValue((p.x - r.x) / r.w);
}

void Slider::onPointerDown(const PointerEventData& e) {
    setFromPointer(e.position);
}
void Slider::onDrag(const PointerEventData& e) {
    setFromPointer(e.position);
}

}  // namespace zb
