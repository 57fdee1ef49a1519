#pragma once
#include "platform/core/Transform.h"

namespace zb {

// What a pointer event carries, in canvas coordinates.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;          // movement since the previous event (drags)
    Vec2 pressPosition;  // where the pointer went down
    Vec2 scroll;         // wheel notches; y > 0 is away from the player (scroll up)
    bool dragging = false;
};

// Implemented by components that take pointer events (buttons, sliders, the pad, scroll views).
// UiInput hands an event to the nearest object, from the topmost graphic under the pointer up, that
// holds a handler; enter and exit go to every handler on that path. Drags and wheel turns go to the
// nearest handler that takes them, so a list of buttons scrolls when dragged.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void onPointerEnter(const PointerEventData& /*e*/) {}
    // Every frame while the pointer stays over it.
    virtual void onPointerOver(const PointerEventData& /*e*/) {}
    virtual void onPointerExit(const PointerEventData& /*e*/) {}
    virtual void onPointerDown(const PointerEventData& /*e*/) {}
    // The pointer went up after going down on this object, wherever it is now.
    virtual void onPointerUp(const PointerEventData& /*e*/) {}
    // Up over the same object it went down on, with no drag taken elsewhere in between.
    virtual void onPointerClick(const PointerEventData& /*e*/) {}

    virtual bool handlesDrag() const { return false; }
    virtual void onBeginDrag(const PointerEventData& /*e*/) {}
    virtual void onDrag(const PointerEventData& /*e*/) {}
    virtual void onEndDrag(const PointerEventData& /*e*/) {}

    virtual bool handlesScroll() const { return false; }
    virtual void onScroll(const PointerEventData& /*e*/) {}
};

}  // namespace zb
