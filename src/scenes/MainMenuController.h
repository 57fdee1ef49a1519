#pragma once

namespace zb {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace zb
struct MessageLayer;

// The home screen's groups (modes, rewards with the mission and gift badges, the large PLAY, the
// bottom corner's profile, heroes and settings) and the accessories screen: a hub titled
// "ACCESSORIES" whose tiles open the craft, inventory and clothes (equipment upgrade) screens as its
// pages. Built before those screens, so they draw above both.
void buildMenuHome(zb::Canvas& canvas);
// Once every screen has added its button to the menu bar: the story button becomes the large PLAY,
// boss battles join the modes, accessories the hero's screens, and profile, heroes and settings the
// bottom corner. Object names and keys stay as they were.
void arrangeHome(zb::Canvas& canvas);

// The main menu's controller with the survival popup, the starter pack offer and the three-ruby
// bonus panel; the controller is wired to every screen built before it and to the quit prompt of
// the message layer. `loading` is the screen that takes the player back to the hero choice.
void buildMenuController(zb::Canvas& canvas, const MessageLayer& messages, zb::GameObject& loading);
