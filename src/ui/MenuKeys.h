#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"

namespace zb {
class Button;
class Slider;
}  // namespace zb

// The keyboard's way through a menu screen or a popup: keys that press the screen's buttons, and a
// cursor that the arrows walk along its buttons and Enter presses, shown by a frame round the button
// under it. It lives on the screen's object, so it listens only while the screen is shown, and it
// stands aside while any of its covers (a message or a panel opened over the screen) is shown, so one
// key never acts twice, and while a text field has the keyboard (Enter, which ends the edit, still
// confirms).
class MenuKeys : public zb::Component {
public:
    struct Binding {
        zb::Key key = zb::Key::None;
        // The first of them that can be pressed is pressed.
        std::vector<zb::Ref<zb::Button>> buttons;
    };

    std::vector<Binding> bindings;
    // The cursor's stops in walking order; hidden or locked ones are stepped over.
    std::vector<zb::Ref<zb::Button>> cursor;
    // One mark per stop, shown on the stop under the cursor; without marks a frame shows it.
    std::vector<zb::Ref<zb::GameObject>> cursorMarks;
    std::vector<zb::Ref<zb::GameObject>> covers;
    // Sliders the cursor also stops on, after the buttons in its count: there Left and Right move the
    // value a step and Up and Down walk on. A walked screen finds its own.
    std::vector<zb::Ref<zb::Slider>> sliders;
    // The part of a slider's range one arrow press moves it.
    static constexpr float kSliderStep = 0.1f;
    // Every button below the screen that can be pressed is a stop, in reading order, and the arrows go
    // to the nearest one their way: for popups, whose buttons come and go with what they show.
    bool walkButtons = false;
    // The arrows go to the nearest stop their way (always so for walked screens); otherwise they walk
    // the stops in order.
    bool byPosition = false;
    // The stops the cursor starts on, the first usable one (a popup's OK); with none, a walked screen
    // starts on its first stop and a path on its furthest one.
    std::vector<zb::Ref<zb::Button>> home;

    void bind(zb::Key key, std::vector<zb::Ref<zb::Button>> buttons);
    // Going back: Backspace, and Escape too where Escape is not the home screen's quit key.
    void bindBack(std::vector<zb::Ref<zb::Button>> buttons, bool escapeToo);
    // A popup's keys in one call: its buttons walked from `home`, Enter presses the one under the
    // cursor, going back presses the first usable of `back`.
    static MenuKeys& forPopup(zb::GameObject& root, std::vector<zb::Ref<zb::Button>> home,
                              std::vector<zb::Ref<zb::Button>> back, bool escapeToo);

    void onEnable() override;
    void update() override;

    // The stop under the cursor (a slider's count follows the buttons'), or -1 when none can be used.
    int focused() const { return focused_; }
    zb::Button* focusedButton() const;
    zb::Slider* focusedSlider() const;
    // The frame shown round the focused stop (null before it is first shown).
    zb::GameObject* focusFrame() const { return frame_.get(); }

    static void restoreInitialValues() { actedFrame_ = -1; }

private:
    bool covered() const;
    bool anyKeyDown() const;
    bool usable(int stop) const;
    zb::Slider* sliderAt(int stop) const;
    // The button or slider of a stop, null when it cannot be used.
    zb::Component* stopAt(int stop) const;
    int stopCount() const { return static_cast<int>(cursor.size() + sliders.size()); }
    void collectButtons();
    bool goesBack(const zb::Button* b) const;
    // Keeps the cursor on a stop that can be pressed: `home`, else the first (walked) or the furthest
    // one (a path: the level to play next).
    void settle();
    void step(int direction);
    // The nearest usable stop from the focused one in that direction, -1 when there is none.
    int nearest(float dx, float dy) const;
    void showMark();

    int focused_ = -1;
    bool nestedShown_ = false;
    zb::Ref<zb::GameObject> frame_;
    // One key press acts once: a message closed by Enter does not let the screen below take the Enter.
    static inline std::int64_t actedFrame_ = -1;
    // Without a key, the cursor follows what changed under it once in this many frames.
    static constexpr std::int64_t kWalkEvery = 6;
    std::int64_t nextWalk_ = 0;
};
