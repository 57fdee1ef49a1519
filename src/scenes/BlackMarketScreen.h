#pragma once

namespace zb {
class Canvas;
class GameObject;
}  // namespace zb

// The black market ("BlackMarket"): ten offers for ruby, the free-refresh countdown and the paid
// refresh. Hidden until opened.
zb::GameObject& buildBlackMarketScreen(zb::Canvas& canvas);
