#pragma once

namespace zb {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace zb

// The full-screen loading view: a progress bar, its status text and a tip. Hidden until shown.
struct LoadingScreen {
    zb::GameObject& root;
    zb::Image& bar;
    zb::Text& status;
};

LoadingScreen buildLoadingScreen(zb::Canvas& canvas);
