#pragma once
#include <string>

#include "platform/render/ArtRegistry.h"
#include "platform/render/Painter.h"
#include "platform/ui/Color.h"

// The interface's pictures, painted from their ids: frames (buttons, panels, slots, bars), currency and
// item icons from their code and rarity, skill and mission icons, portraits, map pieces and the
// fight pad. registerSpriteArt() registers every family and may be called again; it also registers
// the popups' open and close animations with the canvas renderer.
void registerSpriteArt();

namespace spriteart {

void registerFrameArt();
void registerIconArt();
void registerSkillIconArt();
void registerItemArt();
void registerPortraitArt();
void registerWidgetAnimations();

// The face a plain button ("" or "button") shows at rest for its image colour: gold for white, the
// tint for a coloured one, a muted gold for a neutral grey. Labels are chosen to read on it.
zb::Color buttonFace(zb::Color tint);
// Whether a picture id is a skill icon with a mark of its own ("skill/fast-punch"), not the
// stand-in badge an unknown skill gets.
bool knowsSkillIcon(const std::string& id);

// The rarity colours of the item views, by ItemColor (WHITE .. RED); anything else reads as white.
zb::Color rarityColor(int color);
// "WHITE", "GREEN" ... as in item codes to their ItemColor, -1 when it is none.
int rarityOf(const std::string& name);

zb::Color mix(zb::Color a, zb::Color b, float t);
zb::Color shade(zb::Color c, float k);  // darker below 1, lighter above
zb::Color grey(zb::Color c, float amount);  // toward its own luminance

// A painter's own palette as the image asks for it: the image's alpha, and a neutral grey image
// colour (a greyed-out reward, a locked skill) greys the picture instead of darkening its hues.
zb::Color toned(const zb::SpriteContext& ctx, zb::Color palette);

struct Box {
    float x, y, w, h;
    float cx() const { return x + w * 0.5f; }
    float cy() const { return y + h * 0.5f; }
    float s() const { return w < h ? w : h; }  // the side of the largest centred square
};
Box boxOf(const zb::SpriteContext& ctx);
// The centred square of a box, shrunk by a fraction of its side on each edge.
Box square(const Box& b, float inset = 0.0f);

// Draws what follows without blending while it lives, when `on`: opaque shapes fill several times
// faster that way with the software renderer. Only for shapes whose colour is fully opaque.
class Solid {
public:
    Solid(zb::Painter& p, bool on);
    ~Solid();
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

private:
    zb::Painter& p_;
    bool on_;
};

// Shapes shared by the families.
// A rounded rectangle on whole pixels: fractional edges leave hairline seams between its parts.
void roundBox(zb::Painter& p, float x, float y, float w, float h, float radius, zb::Color c);
void bevel(zb::Painter& p, const Box& b, float radius, zb::Color face, float alpha);
void star(zb::Painter& p, float cx, float cy, float r, zb::Color c, float inner = 0.45f);
void coin(zb::Painter& p, float cx, float cy, float r, zb::Color rim, zb::Color face, zb::Color mark);
void gem(zb::Painter& p, float cx, float cy, float r, zb::Color c);
void bolt(zb::Painter& p, float cx, float cy, float r, zb::Color c);
void padlock(zb::Painter& p, float cx, float cy, float r, zb::Color body, zb::Color shackle);
void keyShape(zb::Painter& p, float cx, float cy, float r, zb::Color c);
void scrollShape(zb::Painter& p, float cx, float cy, float r, zb::Color paper, zb::Color band);
void heart(zb::Painter& p, float cx, float cy, float r, zb::Color c);
void shield(zb::Painter& p, float cx, float cy, float r, zb::Color c);
void sword(zb::Painter& p, float cx, float cy, float r, zb::Color blade, zb::Color hilt);
void boot(zb::Painter& p, float cx, float cy, float r, zb::Color c);
// An equipment piece by kind name ("ARMOR", "RING", "GLOVER", "AMULET", "PANTS", "SHOE").
void equipment(zb::Painter& p, const std::string& kind, float cx, float cy, float r, zb::Color main, zb::Color trim);
// A rarity frame behind an item: a tile tinted by the rarity colour with a bright rim.
void rarityTile(zb::Painter& p, const Box& b, zb::Color rarity, float alpha);
// A bold label with a dark outline, centred.
void outlinedText(zb::Painter& p, const std::string& text, float cx, float cy, int size, zb::Color c, float alpha);

}  // namespace spriteart
