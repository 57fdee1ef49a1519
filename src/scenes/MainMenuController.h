#pragma once

namespace zb {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace zb
struct MessageLayer;

// The home screen's right-hand column (accessories, survival, the mission button with its badge,
// the starter pack) and the accessories screen: a hub titled "ACCESSORIES" whose tiles open the
// craft, inventory and clothes (equipment upgrade) screens as its pages. Built before those
// screens, so they draw above both.
void buildMenuHome(zb::Canvas& canvas);

// The main menu's controller with the survival popup, the starter pack offer and the three-ruby
// bonus panel; the controller is wired to every screen built before it and to the quit prompt of
// the message layer. `loading` is the screen that takes the player back to the hero choice.
void buildMenuController(zb::Canvas& canvas, const MessageLayer& messages, zb::GameObject& loading);
