#pragma once
#include <vector>

#include "platform/core/GameObject.h"

namespace zb {
class Canvas;
}  // namespace zb

// The gifts screen, hidden until opened: a panel "Gifts" with the DAILY, VIP, GROWTH and VIDEO tabs,
// each tab button with its badge. Returns the panel's object.
zb::GameObject& buildGiftScreen(zb::Canvas& canvas);

// The messages and panels that, while shown, keep the tabs' own keys from acting (they are built
// after the screen; its MenuKeys get them with every other screen's).
void coverGiftScreen(zb::GameObject& giftScreen, const std::vector<zb::Ref<zb::GameObject>>& covers);
