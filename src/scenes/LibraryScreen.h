#pragma once

namespace zb {
class Canvas;
class RectTransform;
}  // namespace zb

// The library: every equipment definition by kind and rarity with its options, and every material
// with its rarity and drop size.
void buildLibraryScreen(zb::Canvas& canvas, zb::RectTransform& menuBar);
