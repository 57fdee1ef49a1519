#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace zb {

// A value between a minimum and a maximum (0..1 unless set), dragged along the widget's width from
// left to right. The fill's rect grows from the left to the value and the handle sits at it, so the
// renderer draws the bar from rects alone.
class Slider : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Sets the range and brings the value into it (announcing the change, if any).
    void setRange(float minValue, float maxValue);

    float value() const { return value_; }
    // Clamped into the range (rounded with wholeNumbers); onValueChanged only on an actual change.
    void setValue(float v);
    // The same without telling listeners: a panel showing a stored value is not an edit.
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onPointerDown(const PointerEventData& e) override;
    bool handlesDrag() const override { return true; }
    void onDrag(const PointerEventData& e) override;

private:
    bool set(float v, bool notify);
    float clampToRange(float v) const;
    void setFromPointer(Vec2 p);
    void updateVisuals();

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace zb
