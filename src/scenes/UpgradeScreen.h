#pragma once

namespace zb {
class Canvas;
class RectTransform;
}  // namespace zb

// The equipment upgrade screen with its badge, and the item and material libraries, each a menu
// panel opened from the menu bar.
void buildUpgradeScreen(zb::Canvas& canvas, zb::RectTransform& menuBar);
