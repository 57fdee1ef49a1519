#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace zb {

class Graphic;
class Text;

// A one-line text entry. A click focuses it and selects its text, so what the player types replaces
// an offered text (a guest name) instead of running on after it; Backspace then clears it and an
// arrow keeps it, the caret after it. While focused (outlined, with the renderer's blinking caret)
// it takes the text typed through Input, Backspace removes the last character, Enter or Escape ends
// the edit, and so does a press anywhere else. The limit counts characters, not bytes, so a name in
// any script gets the same room.
class InputField : public Component, public PointerHandler {
public:
    bool interactable = true;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // Shows the text; the placeholder shows instead while the text is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // Shown behind the text while it is selected.
    Ref<Graphic> selection;

    const std::string& text() const { return text_; }
    // Cut to the limit; onValueChanged only on an actual change.
    void setText(std::string value);
    void setTextWithoutNotify(std::string value);

    // 0 means no limit. Lowering it cuts the current text.
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit);

    bool isFocused() const { return focused_; }
    // The whole text is selected: the next character typed replaces it.
    bool isSelected() const { return selected_; }
    void activate();
    // Ends the edit: onEndEdit with the text, when the field was focused.
    void deactivate();

    void onPointerClick(const PointerEventData& e) override;
    void update() override;
    void onDisable() override;

private:
    bool set(std::string value, bool notify);
    void refresh();

    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
    bool selected_ = false;
};

}  // namespace zb
