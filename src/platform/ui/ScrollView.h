#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace zb {

// A view onto a content rect larger than itself. The view is the object's own rect (a RectMask on it
// clips the rest); the content hangs from the view's top-left corner (anchorMin and pivot 0,0; it may
// stretch along the axis it does not scroll) and moves by the scroll offset:
// how far the content has been scrolled right and down, from 0 to the content's overhang. Dragging
// moves the content with the pointer; the wheel scrolls by scrollSensitivity per notch. There is no
// inertia: the list stops where the finger leaves it.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40.0f;
    Event<Vec2> onValueChanged;

    Vec2 scrollOffset() const { return offset_; }
    void setScrollOffset(Vec2 offset);
    // How far the content can scroll on each axis (0 when it fits).
    Vec2 maxScroll() const;
    // 0 at the start (top or left), 1 at the end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 t);

    bool handlesDrag() const override { return true; }
    void onDrag(const PointerEventData& e) override;
    bool handlesScroll() const override { return true; }
    void onScroll(const PointerEventData& e) override;

    // Content that shrank (rows removed) pulls the offset back into range.
    void lateUpdate() override;

private:
    void apply();
    Vec2 offset_{};
};

}  // namespace zb
