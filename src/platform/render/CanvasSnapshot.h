#pragma once
#include <filesystem>
#include <string>

namespace zb {

// Draws the loaded scenes' canvases (rects, fills, texts with their colour runs) into a PNG of the
// reference canvas size, with SDL's software renderer: no window and no display needed. Pictures are
// drawn as tinted boxes labelled with their id, until the game's own art is drawn. Returns false with
// a reason in `error` when it cannot.
bool writeCanvasSnapshot(const std::filesystem::path& file, std::string& error);

}  // namespace zb
