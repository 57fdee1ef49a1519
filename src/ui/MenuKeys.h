#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"

namespace zb {
class Button;
}  // namespace zb

// The keyboard's way through a menu screen: keys that press the screen's buttons, and a cursor that
// the arrows walk along a row of buttons (a map's path of levels) and Enter presses. It lives on the
// screen's object, so it listens only while the screen is shown, and it stands aside while any of its
// covers (a message or a panel opened over the screen) is shown, so one key never acts twice, and
// while a text field has the keyboard.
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
    // One mark per stop, shown on the stop under the cursor.
    std::vector<zb::Ref<zb::GameObject>> cursorMarks;
    std::vector<zb::Ref<zb::GameObject>> covers;

    void bind(zb::Key key, std::vector<zb::Ref<zb::Button>> buttons);

    void onEnable() override;
    void update() override;

    // The stop under the cursor, or -1 when no stop can be pressed.
    int focused() const { return focused_; }

    static void restoreInitialValues() { actedFrame_ = -1; }

private:
    bool covered() const;
    bool anyKeyDown() const;
    bool usable(int stop) const;
    // Keeps the cursor on a stop that can be pressed: the furthest one when it stands on none, which on
    // a map is the level to play next.
    void settle();
    void step(int direction);
    void showMark();

    int focused_ = -1;
    // One key press acts once: a message closed by Enter does not let the screen below take the Enter.
    static inline std::int64_t actedFrame_ = -1;
};
