#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace zb {

// Pointer events as listener lists, for scene builders wiring an object's pointer callbacks
// (the movement pad's enter, over and release) without a component of their own.
class PointerEvents : public Component, public PointerHandler {
public:
    Event<const PointerEventData&> enter;
    Event<const PointerEventData&> over;
    Event<const PointerEventData&> exit;
    Event<const PointerEventData&> down;
    Event<const PointerEventData&> up;
    Event<const PointerEventData&> click;

    void onPointerEnter(const PointerEventData& e) override { enter.raise(e); }
    void onPointerOver(const PointerEventData& e) override { over.raise(e); }
    void onPointerExit(const PointerEventData& e) override { exit.raise(e); }
    void onPointerDown(const PointerEventData& e) override { down.raise(e); }
    void onPointerUp(const PointerEventData& e) override { up.raise(e); }
    void onPointerClick(const PointerEventData& e) override { click.raise(e); }
};

}  // namespace zb
