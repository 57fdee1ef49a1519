#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace zb {
class Button;
class Canvas;
class RectTransform;
}  // namespace zb

// A screen of the main menu: a full-canvas panel over the home screen with a title bar and a close
// button, hidden until opened. Its MenuKeys (on `root`) walk its buttons and close it on Backspace. Screens lay their widgets out inside `body` (1280 x 620 below the bar).
struct MenuPanel {
    zb::GameObject& root;
    zb::RectTransform& body;
};

MenuPanel makeMenuPanel(zb::Canvas& canvas, const std::string& name, const std::string& title);

// The home screen's column of screen buttons, on the left.
zb::RectTransform& makeMenuBar(zb::Canvas& canvas);
// A button on the menu bar that opens the panel (with the click sound); returns the button's object.
zb::GameObject& addMenuEntry(zb::RectTransform& menuBar, const std::string& name, const std::string& label,
                             zb::GameObject& panel);
// The first object of that name anywhere under parent, depth first, or null: screens look up the
// buttons their keys press by the names the builders gave them.
zb::GameObject* findBelow(zb::GameObject& parent, const std::string& name);
// That object's button, or an empty handle when there is none.
zb::Ref<zb::Button> buttonBelow(zb::GameObject& parent, const std::string& name);
