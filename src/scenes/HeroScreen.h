#pragma once

namespace zb {
class Canvas;
class RectTransform;
}  // namespace zb

// The hero screen ("HERO" on the menu bar): what the current hero wears, one slot per kind, its
// stats, and the equipment to choose from. Opened items use the inventory screen's pop-ups.
void buildHeroScreen(zb::Canvas& canvas, zb::RectTransform& menuBar);
