#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Color.h"
#include "platform/ui/PointerHandler.h"

namespace zb {

class Graphic;

enum class ButtonState : std::uint8_t { Normal, Highlighted, Pressed, Disabled };

// A pressable widget. The pointer, the auto player and tests all go through click(), which does
// nothing while the button is not interactable or not active and enabled.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Event<> onClick;

    // The graphic the state tints (usually the button's own image), and the tint of each state.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color highlightedColor = Color::rgba(0.96f, 0.96f, 0.96f);
    Color pressedColor = Color::rgba(0.78f, 0.78f, 0.78f);
    Color disabledColor = Color::rgba(0.78f, 0.78f, 0.78f, 0.5f);

    // Raises onClick when the button can be used; true when it did.
    bool click();
    bool isUsable() const { return interactable && isActiveAndEnabled(); }
    ButtonState state() const;
    // The tint of the current state, which the renderer multiplies into the target graphic's colour.
    Color tint() const;

    void onPointerEnter(const PointerEventData& e) override;
    void onPointerExit(const PointerEventData& e) override;
    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onPointerClick(const PointerEventData& e) override;
    void onDisable() override;

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace zb
