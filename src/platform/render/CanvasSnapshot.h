#pragma once
#include <filesystem>
#include <string>

namespace zb {

// Draws the frame as the window would, the world first and the loaded scenes' canvases over it, into a
// PNG of the reference canvas size with SDL's software renderer: no window and no display needed.
// Returns false with a reason in `error` when it cannot.
bool writeCanvasSnapshot(const std::filesystem::path& file, std::string& error);

}  // namespace zb
