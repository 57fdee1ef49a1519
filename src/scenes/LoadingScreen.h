#pragma once

namespace zb {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace zb

// The full-screen loading view: the game's title, a tip, a progress bar and its status text. Hidden until shown.
struct LoadingScreen {
    zb::GameObject& root;
    zb::Image& bar;
    zb::Text& status;
};

inline constexpr const char* kGameTitle = "ZORVIK BRAWL";

LoadingScreen buildLoadingScreen(zb::Canvas& canvas);
