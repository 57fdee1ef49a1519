#pragma once

namespace zb {
class Canvas;
}  // namespace zb
struct MessageLayer;

// The home screen's guided tours: the dimming layer with its message, finger and skip button, the
// step lists of every tour written for our screens, and the menu moments that offer each tour (the
// menu coming up, the name entry's OK, the first visit of accessories, the shop and missions). Built
// last, once every screen and the menu's controller exist.
void buildTours(zb::Canvas& canvas, const MessageLayer& messages);
