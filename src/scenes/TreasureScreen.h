#pragma once

namespace zb {
class Canvas;
class GameObject;
}  // namespace zb

// The accessories screen's treasure page ("Treasure"): the four chests with their key counts, the
// free, key and ruby openings of one and of ten, the free-opening countdowns, and the reveal panels
// that show what came out. Hidden until opened.
zb::GameObject& buildTreasureScreen(zb::Canvas& canvas);
