// Item pictures from their ids: equipment "item/ARMOR/GREEN", recipe scrolls "scroll/BLUE", materials
// "mat/CAT" and chest keys "key/GOLDEN", each on a tile in its rarity colour.
#include <cmath>

#include "app/art/SpriteArt.h"
#include "data/DataHolder.h"
#include "items/MainItemsDefine.h"

using zb::ArtRegistry;
using zb::Color;
using zb::Painter;
using zb::SpriteContext;

namespace spriteart {

namespace {

// Turns an item id into a picture: part cuts the id at its slashes, counting from 0 and giving
// empty text for a missing piece, then the rarity is found and the glyph drawn. mainItem and
// scroll read the rarity from the id, while key and material ask the item definitions through
// definedRarity. Each painter draws the rarity tile first, because it would otherwise cover the
// glyph. The tile is given the image's alpha directly; the glyph's colours go through toned.
std::string part(const std::string& id, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        // Each round moves start just past the next slash. For index 2 in "item/ARMOR/GREEN" it
        // goes 0, 5, 11, and the rest of the text is "GREEN".
        start = id.find('/', start);
        // This has to come before the increment: npos plus 1 wraps to 0, and a missing piece would
        // come back as the first one.
        if (start == std::string::npos) return "";
        ++start;
    }
    const std::size_t end = id.find('/', start);
    return id.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Materials and keys carry their rarity in their definitions, not in the id.
int definedRarity(const std::string& code, bool key) {
    // Both the holder and its definitions may be absent, so both are tested before use.
    if (const DataHolder* hub = DataHolder::Instance(); hub && hub->mainItemsDefine) {
        if (key) {
            if (const auto* d = hub->mainItemsDefine->getAttrByCode(code)) return d->color;
        } else if (const auto* d = hub->mainItemsDefine->getResByCode(code)) {
            return d->color;
        }
    }
    // Missing definitions and an unknown code give the same -1. key replaces it with a rarity of
    // its own; material passes it on to rarityColor.
    return -1;
}

// The metal of a piece by its rarity: plain iron up to red-gold.
Color metalOf(int rarity) {
    static const Color kMetal[6] = {Color::rgba(0.72f, 0.72f, 0.76f), Color::rgba(0.45f, 0.8f, 0.4f),
                                    Color::rgba(0.35f, 0.55f, 0.95f), Color::rgba(0.85f, 0.4f, 0.9f),
                                    Color::rgba(1.0f, 0.82f, 0.3f),   Color::rgba(0.95f, 0.3f, 0.25f)};
    // A rarity outside 0 to 5, such as -1 for an unknown one, is drawn as plain iron instead of
    // reading past the table.
    return rarity >= 0 && rarity < 6 ? kMetal[rarity] : kMetal[0];
}

void mainItem(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    const int rarity = rarityOf(part(ctx.sprite, 2));
    rarityTile(ctx.painter, b, rarityColor(rarity), ctx.color.a);
    const Color main = toned(ctx, metalOf(rarity));
    // The two highest rarities take a pale trim, since the usual gold-brown would hardly show
    // against the gold metal of rarity 4.
    const Color trim = toned(ctx, rarity >= 4 ? Color::rgba(1, 0.95f, 0.8f) : Color::rgba(0.85f, 0.65f, 0.3f));
    equipment(ctx.painter, part(ctx.sprite, 1), b.cx(), b.cy(), b.s() * 0.36f, main, trim);
}

void scroll(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    const int rarity = rarityOf(part(ctx.sprite, 1));
    // The scroll's band repeats the tile's colour from rarity 1 upwards; at 0 or below it is brown
    // instead.
    const Color band = rarityColor(rarity);
    rarityTile(ctx.painter, b, band, ctx.color.a);
    scrollShape(ctx.painter, b.cx(), b.cy(), b.s() * 0.36f, toned(ctx, Color::rgba(0.96f, 0.9f, 0.74f)),
                toned(ctx, rarity <= 0 ? Color::rgba(0.7f, 0.55f, 0.35f) : band));
}

void key(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    const std::string name = part(ctx.sprite, 1);
    // The id leaves out the suffix that the definitions use: "key/GOLDEN" is looked up as
    // "GOLDEN-KEY".
    int rarity = definedRarity(name + "-KEY", true);
    if (rarity < 0) {
        // Without the definitions (a bare canvas), the shipped keys' rarities.
        rarity = name == "SILVER" ? 1 : name == "GOLDEN" ? 2 : name == "DIAMOND" ? 4 : name == "LEGENDARY" ? 5 : 0;
    }
    // The metal follows the name, not the rarity. A changed rarity in the definitions recolours
    // the tile and leaves the key as it was. SILVER and unknown names keep this pale grey.
    Color metal = Color::rgba(0.8f, 0.82f, 0.88f);
    if (name == "GOLDEN") metal = Color::rgba(1.0f, 0.8f, 0.25f);
    if (name == "DIAMOND") metal = Color::rgba(0.55f, 0.9f, 1.0f);
    if (name == "LEGENDARY") metal = Color::rgba(1.0f, 0.35f, 0.3f);
    rarityTile(ctx.painter, b, rarityColor(rarity), ctx.color.a);
    keyShape(ctx.painter, b.cx(), b.cy(), b.s() * 0.36f, toned(ctx, metal));
    if (name == "DIAMOND" || name == "LEGENDARY") {
        gem(ctx.painter, b.cx() - b.s() * 0.18f, b.cy(), b.s() * 0.07f, toned(ctx, Color::rgba(1, 1, 1)));
    }
}

// One glyph per material, so two stacks of the same rarity still read apart.
void material(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    const std::string code = part(ctx.sprite, 1);
    const int rarity = definedRarity(code, false);
    rarityTile(ctx.painter, b, rarityColor(rarity), ctx.color.a);
    Painter& p = ctx.painter;
    const float cx = b.cx(), cy = b.cy(), r = b.s() * 0.34f;
    // Colours made through this helper are toned, so a glyph fades and greys with its image.
    // Colours built without it have to take care of the alpha themselves.
    const auto c = [&](float red, float green, float blue) { return toned(ctx, Color::rgba(red, green, blue)); };
    if (code == "VAI-THO") {  // rough cloth: a folded bolt
        p.polygon({{cx - r, cy - r * 0.4f}, {cx + r * 0.6f, cy - r * 0.8f}, {cx + r, cy + r * 0.3f}, {cx - r * 0.6f, cy + r * 0.7f}},
                  c(0.78f, 0.68f, 0.5f));
        // k runs through -0.4, 0 and 0.4, giving three evenly spaced folds. Each ends 0.35 r
        // higher on the right, roughly along the cloth's slant. Their width is a fixed 2 units and
        // does not grow with the icon.
        for (int i = 0; i < 3; ++i) {
            const float k = static_cast<float>(i) * 0.4f - 0.4f;
            p.line({cx - r * 0.7f, cy + r * k}, {cx + r * 0.7f, cy + r * (k - 0.35f)}, 2.0f, c(0.55f, 0.45f, 0.3f));
        }
    } else if (code == "THAO-MOC") {  // wild herb
        p.line({cx, cy + r}, {cx, cy - r * 0.4f}, r * 0.12f, c(0.3f, 0.55f, 0.2f));
        // The sign of side mirrors each pair of leaves about the stem.
        for (int side : {-1, 1}) {
            p.ellipse(cx + side * r * 0.4f, cy - r * 0.1f, r * 0.4f, r * 0.2f, c(0.35f, 0.8f, 0.3f));
            p.ellipse(cx + side * r * 0.3f, cy - r * 0.6f, r * 0.3f, r * 0.16f, c(0.45f, 0.9f, 0.35f));
        }
    } else if (code == "DA-THU") {  // beast hide
        p.polygon({{cx - r * 0.8f, cy - r * 0.7f}, {cx + r * 0.8f, cy - r * 0.7f}, {cx + r * 0.95f, cy + r * 0.1f},
                   {cx + r * 0.5f, cy + r * 0.9f}, {cx - r * 0.5f, cy + r * 0.9f}, {cx - r * 0.95f, cy + r * 0.1f}},
                  c(0.6f, 0.4f, 0.22f));
        // The remainder picks the column and the whole-number division the row, so four spots form
        // a 2 by 2 grid: i = 3 lands at 0.3 r right of and 0.3 r below the centre.
        for (int i = 0; i < 4; ++i) {
            p.circle(cx - r * 0.4f + static_cast<float>(i % 2) * r * 0.7f, cy - r * 0.3f + static_cast<float>(i / 2) * r * 0.6f,
                     r * 0.13f, c(0.38f, 0.24f, 0.12f));
        }
    } else if (code == "LONG-VU") {  // plume feather
        p.line({cx - r * 0.7f, cy + r * 0.8f}, {cx + r * 0.6f, cy - r * 0.8f}, r * 0.08f, c(0.9f, 0.9f, 0.85f));
        // The two vanes share the edge from (-0.45, 0.45) to (0.6, -0.8), so no gap opens along
        // the quill. The second is darker to tell the sides apart.
        p.quad({cx - r * 0.45f, cy + r * 0.45f}, {cx + r * 0.6f, cy - r * 0.8f}, {cx + r * 0.3f, cy + r * 0.1f},
               {cx - r * 0.2f, cy + r * 0.55f}, c(0.4f, 0.75f, 0.95f));
        p.quad({cx - r * 0.45f, cy + r * 0.45f}, {cx + r * 0.6f, cy - r * 0.8f}, {cx - r * 0.25f, cy - r * 0.3f},
               {cx - r * 0.6f, cy + r * 0.2f}, c(0.3f, 0.6f, 0.9f));
    } else if (code == "GO-TRON") {  // ironwood log
        roundBox(p, cx - r, cy - r * 0.4f, r * 1.7f, r * 0.8f, r * 0.3f, c(0.5f, 0.33f, 0.2f));
        // The cut end is centred on the log's right edge, -1 + 1.7 = 0.7 r, and hides the rounded
        // corners there.
        p.ellipse(cx + r * 0.7f, cy, r * 0.3f, r * 0.4f, c(0.85f, 0.68f, 0.45f));
        p.ring(cx + r * 0.7f, cy, r * 0.2f, r * 0.05f, c(0.55f, 0.4f, 0.25f));
    } else if (code == "DA-VU-TRU") {  // star stone
        p.polygon({{cx - r * 0.8f, cy + r * 0.2f}, {cx - r * 0.4f, cy - r * 0.7f}, {cx + r * 0.5f, cy - r * 0.6f},
                   {cx + r * 0.9f, cy + r * 0.3f}, {cx + r * 0.2f, cy + r * 0.85f}},
                  c(0.35f, 0.32f, 0.5f));
        star(p, cx, cy, r * 0.4f, c(0.95f, 0.9f, 1.0f));
    } else if (code == "CAT") {  // moon sand
        p.ellipse(cx, cy + r * 0.45f, r * 0.95f, r * 0.4f, c(0.85f, 0.8f, 0.65f));
        p.ellipse(cx, cy + r * 0.15f, r * 0.6f, r * 0.45f, c(0.92f, 0.88f, 0.74f));
        p.circle(cx + r * 0.45f, cy - r * 0.55f, r * 0.3f, c(0.95f, 0.95f, 1.0f));
        // A second disc, shifted up and right, bites the moon into a crescent. It has to pass for
        // the tile behind it, so it is mixed from the rarity colour and black and must follow any
        // change to the tile's look. It is not toned, hence the explicit alpha.
        p.circle(cx + r * 0.58f, cy - r * 0.63f, r * 0.26f, mix(rarityColor(rarity), Color::black(), 0.7f).withAlpha(ctx.color.a));
    } else if (code == "DA-TINH-ANH") {  // elite crystal
        gem(p, cx - r * 0.35f, cy + r * 0.15f, r * 0.55f, c(0.7f, 0.45f, 0.95f));
        gem(p, cx + r * 0.35f, cy - r * 0.1f, r * 0.7f, c(0.85f, 0.55f, 1.0f));
    } else if (code == "MAI-RUA") {  // ancient shell
        p.ellipse(cx, cy, r * 0.95f, r * 0.75f, c(0.4f, 0.55f, 0.3f));
        for (int i = 0; i < 3; ++i) {
            p.circle(cx - r * 0.45f + static_cast<float>(i) * r * 0.45f, cy - r * 0.1f, r * 0.2f, c(0.6f, 0.75f, 0.45f));
        }
        p.ring(cx, cy, r * 0.95f, r * 0.1f, c(0.85f, 0.75f, 0.4f));
    } else if (code == "DRAGON-ENERGY") {  // dragon energy: a burning orb
        // The factor swings between 0.8 and 1.0, so the flame's tip moves between 0.84 r and 1.05
        // r above the centre. The orb drawn afterwards hides the flame's foot.
        const float flick = 0.9f + 0.1f * static_cast<float>(std::sin(ctx.time * 8.0));
        p.triangle({cx - r * 0.6f, cy}, {cx + r * 0.6f, cy}, {cx, cy - r * 1.05f * flick}, c(1.0f, 0.55f, 0.15f));
        p.circle(cx, cy + r * 0.2f, r * 0.62f, c(1.0f, 0.45f, 0.1f));
        p.circle(cx, cy + r * 0.25f, r * 0.38f, c(1.0f, 0.85f, 0.35f));
    } else if (code == "LINHHON-NAVEX") {  // a soul wisp
        // withAlpha replaces the alpha that toned set, so the image's own alpha is multiplied back
        // in; otherwise the halo would not fade with the rest.
        p.circle(cx, cy, r * 0.55f, c(0.6f, 0.95f, 1.0f).withAlpha(0.5f * ctx.color.a));
        p.circle(cx, cy, r * 0.35f, c(0.85f, 1.0f, 1.0f));
        p.triangle({cx - r * 0.3f, cy + r * 0.1f}, {cx + r * 0.3f, cy + r * 0.1f}, {cx - r * 0.2f, cy + r}, c(0.6f, 0.95f, 1.0f));
    } else if (code == "RANGNANH-KHIDOT") {  // an ape's fang
        p.polygon({{cx - r * 0.45f, cy - r * 0.8f}, {cx + r * 0.45f, cy - r * 0.8f}, {cx + r * 0.25f, cy + r * 0.2f},
                   {cx, cy + r * 0.95f}, {cx - r * 0.25f, cy + r * 0.2f}},
                  c(0.97f, 0.94f, 0.85f));
        // The binding is drawn last, over the fang's flat top, and is slightly wider on both
        // sides.
        p.rect(cx - r * 0.5f, cy - r * 0.85f, r, r * 0.22f, c(0.55f, 0.2f, 0.15f));
    } else {
        // A material without a glyph shows a gem in its rarity colour, so a new code is visible
        // before it has a branch here.
        gem(p, cx, cy, r * 0.8f, toned(ctx, rarityColor(rarity)));
    }
}

}  // namespace

// One painter serves each family of ids, and the code after the slash is read at drawing time. New
// items need no line here, only a branch in material if they should have their own glyph.
void registerItemArt() {
    ArtRegistry::addSprite("item/", mainItem);
    ArtRegistry::addSprite("scroll/", scroll);
    ArtRegistry::addSprite("key/", key);
    ArtRegistry::addSprite("mat/", material);
}

}  // namespace spriteart
