#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerHandler.h"

namespace zb {

class GameObject;
class InputField;

// The pointer as the widgets see it: the window's back end, the auto player and tests report the
// pointer in canvas coordinates (1280 x 720), and this hands the events to the widgets under it.
// Events go out at once; every frame it also looks again under a pointer that stayed put (a popup
// may have opened beneath it) and sends "over" to what it is over. One lives in every scene with
// widgets (UiBuilder::canvas adds it).
//
// A touch screen has a pointer only while a finger is down: its back end calls pointerMove before
// pointerDown, and pointerLeave after pointerUp, so pointer-enter works as a touch does.
class UiInput : public Component {
public:
    // Travel from the press, in canvas units, after which a press becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

    // The one of the loaded scenes, or nullptr.
    static UiInput* find();

    void pointerMove(float x, float y);
    void pointerDown();
    void pointerUp();
    // The pointer left the canvas (a lifted finger, a mouse out of the window).
    void pointerLeave();
    // Wheel notches; dy > 0 is away from the player.
    void wheel(float dy, float dx = 0.0f);
    // Move, press and release at one point.
    void click(float x, float y);

    Vec2 pointerPosition() const { return pos_; }
    bool hasPointer() const { return hasPointer_; }
    bool isPointerDown() const { return down_; }
    bool isDragging() const { return dragging_; }
    // The object of the topmost graphic under the pointer.
    GameObject* hoveredObject() const { return hit_.get(); }

    InputField* focusedField() const;
    void setFocus(InputField* field);

    void update() override;
    void onDisable() override;

private:
    PointerEventData event() const;
    void refreshHover();
    void releaseAll();

    Vec2 pos_{};
    Vec2 pressPos_{};
    Vec2 lastDelta_{};
    bool hasPointer_ = false;
    bool down_ = false;
    bool dragging_ = false;
    Ref<GameObject> hit_;
    std::vector<Ref<Component>> hovered_;
    Ref<GameObject> pressObject_;
    Ref<GameObject> dragObject_;
    Ref<InputField> focused_;
};

}  // namespace zb
