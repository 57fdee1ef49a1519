#pragma once

namespace zb {
class Canvas;
class RectTransform;
}  // namespace zb

// The crafting screen of the main menu and its entry on the menu bar: the owned scrolls and
// materials, the chosen scroll's product and options, the materials it needs, the gold and ruby
// craft buttons, the crafter with its lightning, and the result panel.
void buildCraftScreen(zb::Canvas& canvas, zb::RectTransform& menuBar);
