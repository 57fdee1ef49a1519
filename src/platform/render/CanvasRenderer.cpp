#include "platform/render/CanvasRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/anim/StateAnimator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/ArtRegistry.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/WidgetLayers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace zb {

namespace {

// A pressed button sinks by this much, with everything on it.
constexpr float kPressDepth = 3.0f;
// Labels of a button that cannot be used fade to this.
constexpr float kDisabledLabelAlpha = 0.55f;

std::map<std::string, WidgetAnimFn>& widgetAnimations() {
    static std::map<std::string, WidgetAnimFn> table;
    return table;
}

std::optional<ButtonState> g_buttonState;

double nowSeconds() { return Engine::exists() ? Engine::current().time().unscaledNow() : 0.0; }

Color mixToWhite(Color c, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

// The components the renderer asks each object for, looked up once per object and frame: a
// lookup casts every component of the object, and the walks up from each widget ask its ancestors
// again and again.
struct Parts {
    Button* button = nullptr;
    StateAnimator* animator = nullptr;
    RectTransform* rect = nullptr;
    ScrollView* scroll = nullptr;
    InputField* field = nullptr;
};

Parts lookUp(const GameObject& obj) {
    return {obj.getComponent<Button>(), obj.getComponent<StateAnimator>(), obj.getComponent<RectTransform>(),
            obj.getComponent<ScrollView>(), obj.getComponent<InputField>()};
}

class PartsCache {
public:
    const Parts& of(const GameObject& obj) {
        auto [it, fresh] = parts_.try_emplace(&obj);
        if (fresh) it->second = lookUp(obj);
        return it->second;
    }

private:
    std::unordered_map<const GameObject*, Parts> parts_;
};

// The cache of the drawing under way; outside a draw every lookup goes to the objects.
PartsCache* g_parts = nullptr;

Parts partsOf(const GameObject& obj) {
    return g_parts ? g_parts->of(obj) : lookUp(obj);
}

SDL_Rect pixelRect(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w));
    const int y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

// The animations, presses and fades that move a graphic away from its laid-out rect this frame.
struct Effect {
    struct Scale {
        PointF pivot;
        float factor;
    };
    std::vector<Scale> scales;  // innermost first
    float alpha = 1.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float flash = 0.0f;

    Rect apply(Rect r) const {
        for (const Scale& s : scales) {
            r.x = s.pivot.x + (r.x - s.pivot.x) * s.factor;
            r.y = s.pivot.y + (r.y - s.pivot.y) * s.factor;
            r.w *= s.factor;
            r.h *= s.factor;
        }
        r.x += dx;
        r.y += dy;
        return r;
    }
    float scale() const {
        float f = 1.0f;
        for (const Scale& s : scales) f *= s.factor;
        return f;
    }
};

bool coversCanvas(const Rect& r) {
    return r.x <= 0.5f && r.y <= 0.5f && r.right() >= RectTransform::kCanvasWidth - 0.5f &&
           r.bottom() >= RectTransform::kCanvasHeight - 0.5f;
}

// `skip`: a widget whose own animation is left out (it is applied to the widget's layer as a whole).
Effect effectOf(const Graphic& g, const GameObject* skip = nullptr) {
    Effect e;
    const Rect own = g.worldRect();
    const GameObject* self = &g.gameObject();
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        const GameObject& obj = t->gameObject();
        const Parts parts = partsOf(obj);
        if (const auto* b = parts.button) {
            const Graphic* target = b->targetGraphic.get();
            const ButtonState st = b->state();
            if (st == ButtonState::Pressed) e.dy += kPressDepth;
            // A button that cannot be used fades what sits on it; its face shows the state itself.
            if (st == ButtonState::Disabled && target != &g && self != &obj) {
                e.alpha *= kDisabledLabelAlpha;
            }
        }
        if (const auto* a = parts.animator; &obj != skip && a && a->isActiveAndEnabled() && !a->state().empty()) {
            auto& table = widgetAnimations();
            auto it = table.find(a->state());
            const auto* rt = parts.rect;
            if (it != table.end() && rt) {
                const WidgetLook look = it->second(a->stateTime(), a->finished());
                e.alpha *= std::clamp(look.alpha, 0.0f, 1.0f);
                e.flash = std::max(e.flash, look.flash);
                const Rect area = rt->worldRect();
                // A dimming layer over the whole screen fades with its popup but does not shrink.
                if (!coversCanvas(own)) {
                    if (look.scale != 1.0f) e.scales.push_back({{area.center().x, area.center().y}, look.scale});
                    e.dx += look.dx;
                    e.dy += look.dy;
                }
            }
        }
    }
    return e;
}

// The outermost widget over `g` that grows, shrinks, slides or fades this frame, with how it looks:
// its subtree can be drawn at rest once and moved as a whole. None when its look has a flash (a copy
// can be tinted darker, not toward white), when a button above it is pressed or disabled (those move
// or fade only some of what sits on them), or when `g` covers the screen (a dimming layer fades with
// its popup but keeps its place).
struct LayerRoot {
    const GameObject* root = nullptr;
    WidgetLook look;
    PointF pivot;
};

LayerRoot layerRootOf(const Graphic& g) {
    LayerRoot out;
    if (coversCanvas(g.worldRect())) return out;
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        const GameObject& obj = t->gameObject();
        const Parts parts = partsOf(obj);
        if (const auto* b = parts.button) {
            const ButtonState st = b->state();
            if (st == ButtonState::Pressed || st == ButtonState::Disabled) out.root = nullptr;
        }
        const auto* a = parts.animator;
        if (!a || !a->isActiveAndEnabled() || a->state().empty()) continue;
        auto& table = widgetAnimations();
        auto it = table.find(a->state());
        const auto* rt = parts.rect;
        if (it == table.end() || !rt) continue;
        const WidgetLook look = it->second(a->stateTime(), a->finished());
        const bool still = look.scale == 1.0f && look.alpha >= 0.999f && look.dx == 0.0f && look.dy == 0.0f;
        if (still && look.flash <= 0.0f) continue;
        if (look.flash > 0.0f) {
            out = {};  // unless a widget further up moves it all
        } else {
            const auto c = rt->worldRect().center();
            out = {&obj, look, {c.x, c.y}};
        }
    }
    return out;
}

// The button whose face this image is, if any.
const Button* buttonOf(const Image& img) {
    for (const Transform* t = &img.transform(); t; t = t->parent()) {
        if (const auto* b = partsOf(t->gameObject()).button) {
            return b->targetGraphic.get() == &img ? b : nullptr;
        }
    }
    return nullptr;
}

class ClipScope {
public:
    ClipScope(Painter& p, const std::optional<SDL_Rect>& clip) : p_(p) {
        if (clip) {
            p_.setClip(&*clip);
        } else {
            p_.setClip(nullptr);
        }
    }
    ~ClipScope() { p_.setClip(nullptr); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Painter& p_;
};

void placeholder(Painter& p, const std::string& id, const Rect& r, Color c) {
    p.roundRect(r.x, r.y, r.w, r.h, std::min(r.w, r.h) * 0.12f, c.withAlpha(c.a * 0.35f));
    p.rectOutline(r.x, r.y, r.w, r.h, c.withAlpha(c.a * 0.8f), 1.5f);
    if (r.w < 16.0f || r.h < 12.0f) return;
    const int size = std::clamp(static_cast<int>(r.h / 4.0f), 8, 14);
    std::string label = id;
    // The end of the id says the most ("GOLDEN" of "key/GOLDEN"), so that is what stays in view.
    while (label.size() > 3 && p.measure(label, size).x > r.w - 6.0f) label.erase(0, 1);
    p.textCentered(label, r.x + r.w * 0.5f, r.y + r.h * 0.5f, size, Color::rgba(0.92f, 0.92f, 0.95f, c.a));
}

// A plain fill this many pixels or more is copied from a kept texture when it is see-through.
constexpr float kLargeFill = 256.0f * 256.0f;

std::uint32_t packed(Color c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// `keep`: the picture may be drawn from (and kept in) the painter's cache. A widget growing or fading
// in is a new size or colour every frame, and each would be rasterised for a single use.
void drawSprite(Painter& p, const std::string& id, const Rect& r, Color c, std::optional<ButtonState> state,
                bool keep) {
    if (const SpriteArtFn* fn = ArtRegistry::sprite(id)) {
        g_buttonState = state;
        const auto paint = [&](const SDL_FRect& rect, double seconds) {
            SpriteContext ctx{p, id, rect, c, seconds};
            (*fn)(ctx);
        };
        // Text inside a picture is rasterised at the window's scale; a cached copy would be at the
        // canvas's, so only an unscaled canvas draws through the cache.
        const SDL_FRect rect{r.x, r.y, r.w, r.h};
        const bool cached = keep && p.textScale() == 1.0f &&
                            p.sprites().draw(rect, packed(c), state ? static_cast<int>(*state) : -1, id, nowSeconds(), paint);
        if (!cached) paint(rect, nowSeconds());
        g_buttonState.reset();
        return;
    }
    placeholder(p, id, r, c);
}

// Radial fills turn about a corner, an edge's middle or the centre; 0 degrees is up, clockwise.
struct Sweep {
    PointF pivot;
    float from = 0.0f;  // where a clockwise fill starts
    float span = 360.0f;
};

Sweep sweepOf(const Image& img, const Rect& r) {
    const int o = ((img.fillOrigin % 4) + 4) % 4;
    switch (img.fillMethod) {
        case FillMethod::Radial90: {
            const PointF corners[4] = {{r.x, r.bottom()}, {r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}};
            return {corners[o], 90.0f * static_cast<float>(o), 90.0f};
        }
        case FillMethod::Radial180: {
            const PointF mids[4] = {{r.center().x, r.bottom()}, {r.x, r.center().y}, {r.center().x, r.y},
                                    {r.right(), r.center().y}};
            const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
            return {mids[o], starts[o], 180.0f};
        }
        default: {
            const float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
            return {{r.center().x, r.center().y}, starts[o], 360.0f};
        }
    }
}

void drawImage(Painter& p, const Image& img, const Effect& e, const std::optional<SDL_Rect>& maskClip) {
    const Rect r = e.apply(img.worldRect());
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    Color c = img.color;
    const Button* button = buttonOf(img);
    if (button) c = c * button->tint();
    c = mixToWhite(c, e.flash);
    c.a *= e.alpha;
    if (c.a <= 0.001f) return;
    const std::optional<ButtonState> state = button ? std::optional<ButtonState>(button->state()) : std::nullopt;
    const bool steady = e.scales.empty() && e.alpha >= 0.999f && e.flash <= 0.0f;

    const SDL_Rect whole = pixelRect(r);
    SDL_Rect clip = maskClip ? intersect(*maskClip, whole) : whole;
    const float fill = img.type == ImageType::Filled ? img.fillAmount() : 1.0f;
    const bool bar = img.fillMethod == FillMethod::Horizontal || img.fillMethod == FillMethod::Vertical;
    if (img.type == ImageType::Filled && fill <= 0.0f) return;

    if (img.type == ImageType::Filled && bar && fill < 1.0f) {
        Rect part = r;
        if (img.fillMethod == FillMethod::Horizontal) {
            part.w = r.w * fill;
            if (img.fillOrigin == 1) part.x = r.right() - part.w;
        } else {
            part.h = r.h * fill;
            if (img.fillOrigin == 0) part.y = r.bottom() - part.h;
        }
        clip = intersect(clip, pixelRect(part));
    }
    if (clip.w <= 0 || clip.h <= 0) return;

    // Pictures draw whole and are cut by the clip; only their own rect and the mask bound them.
    const ClipScope scope(p, clip);
    if (img.type == ImageType::Filled && !bar && fill < 1.0f) {
        const Sweep s = sweepOf(img, r);
        float radius = 0.0f;
        for (const PointF q : {PointF{r.x, r.y}, PointF{r.right(), r.y}, PointF{r.x, r.bottom()},
                               PointF{r.right(), r.bottom()}}) {
            radius = std::max(radius, std::hypot(q.x - s.pivot.x, q.y - s.pivot.y));
        }
        const float sweep = s.span * fill;
        const float start = img.fillClockwise ? s.from : s.from + s.span - sweep;
        if (img.sprite.empty()) {
            // A plain full-turn sweep is a dial: it keeps to the circle inside its rect, so a cooldown
            // over a round button does not show square corners.
            if (img.fillMethod == FillMethod::Radial360) radius = std::min(r.w, r.h) * 0.5f - 1.0f;
            p.pie(s.pivot.x, s.pivot.y, radius + 1.0f, start, sweep, c);
        } else {
            // A picture cannot be cut to a wedge here: it shows while any of it is filled.
            drawSprite(p, img.sprite, r, c, state, steady);
        }
        return;
    }
    if (img.sprite.empty()) {
        // An opaque fill needs no blending, and the software renderer fills it several times faster
        // without: a backdrop over the whole screen is the largest thing a menu draws.
        const bool opaque = c.a >= 0.999f;
        const auto flat = [&](const SDL_FRect& at, double) { p.rect(at.x, at.y, at.w, at.h, c); };
        // A large see-through fill (a popup's dimming, a panel) blends twice as fast copied from a
        // texture of its colour as filled: the software renderer's blended fill is its slowest path.
        const bool large = r.w * r.h >= kLargeFill;
        if (!opaque && p.blendFill(r.x, r.y, r.w, r.h, c)) return;
        if (!opaque && large && steady && p.textScale() == 1.0f &&
            p.sprites().draw(SDL_FRect{r.x, r.y, r.w, r.h}, packed(c), -1, "plain", 0.0, flat, false)) {
            return;
        }
        if (opaque) SDL_SetRenderDrawBlendMode(p.sdl(), SDL_BLENDMODE_NONE);
        p.rect(r.x, r.y, r.w, r.h, c);
        if (opaque) SDL_SetRenderDrawBlendMode(p.sdl(), SDL_BLENDMODE_BLEND);
    } else {
        drawSprite(p, img.sprite, r, c, state, steady);
    }
}

// ---- text ----

struct Piece {
    std::string text;
    std::size_t run = 0;
    float width = 0.0f;
};
struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
};
struct Layout {
    std::string key;
    std::vector<Line> lines;
    int lineSkip = 0;
    int height = 0;
};

// The size a text is drawn at, and whether it keeps to one line.
struct TextFit {
    int px = 0;
    bool oneLine = false;
};

std::unordered_map<const Text*, Layout>& layouts() {
    static std::unordered_map<const Text*, Layout> cache;
    return cache;
}

float widthOf(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

// Lines from the coloured runs: breaks at "\n", and words that would leave the rect start a new line.
const Layout* layoutOf(Painter& p, const Text& text, int px, float maxWidth) {
    TTF_Font* font = p.font(px);
    if (!font) return nullptr;
    const auto& runs = text.runs();
    std::string key = text.text();
    key += '|';
    key += std::to_string(px) + '|' + std::to_string(static_cast<int>(maxWidth)) + '|' +
           std::to_string(runs.size()) + (text.richText ? "r" : "p");
    auto& cache = layouts();
    if (auto it = cache.find(&text); it != cache.end() && it->second.key == key) return &it->second;
    if (cache.size() > 4096) cache.clear();

    Layout out;
    out.key = key;
    out.lineSkip = TTF_FontLineSkip(font);
    out.height = TTF_FontHeight(font);
    out.lines.emplace_back();
    const float limit = maxWidth + 1.0f;
    for (std::size_t ri = 0; ri < runs.size(); ++ri) {
        const std::string& s = runs[ri].text;
        std::size_t pos = 0;
        while (pos < s.size()) {
            if (s[pos] == '\n') {
                out.lines.emplace_back();
                ++pos;
                continue;
            }
            std::size_t end = s.find_first_of(" \n", pos);
            if (end == std::string::npos) {
                end = s.size();
            } else if (s[end] == ' ') {
                ++end;  // a word keeps the space after it
            }
            const std::string word = s.substr(pos, end - pos);
            pos = end;
            const float w = widthOf(font, word);
            if (out.lines.back().width > 0.0f && out.lines.back().width + w > limit) {
                // The space that ended the last line is not drawn at its end.
                Line& done = out.lines.back();
                if (!done.pieces.empty() && !done.pieces.back().text.empty() && done.pieces.back().text.back() == ' ') {
                    const float space = widthOf(font, " ");
                    done.pieces.back().text.pop_back();
                    done.pieces.back().width -= space;
                    done.width -= space;
                }
                out.lines.emplace_back();
            }
            Line& line = out.lines.back();
            if (!line.pieces.empty() && line.pieces.back().run == ri) {
                line.pieces.back().text += word;
                line.pieces.back().width = widthOf(font, line.pieces.back().text);
            } else {
                line.pieces.push_back({word, ri, w});
            }
            line.width = 0.0f;
            for (const Piece& pc : line.pieces) line.width += pc.width;
        }
    }
    auto [it, inserted] = cache.insert_or_assign(&text, std::move(out));
    return &it->second;
}

int pixelSize(const Text& text, const Effect& e) {
    float scale = e.scale();
    if (const auto* rt = text.rectTransform()) {
        const float laid = rt->size().x;
        const float drawn = text.worldRect().w;
        if (laid > 0.5f) scale *= drawn / laid;  // parents' scale
    }
    return static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
}

// Wide enough that nothing wraps: a button's label is first tried on one line.
constexpr float kNoWrap = 100000.0f;
// Fitted text gets no smaller than this share of its own size, nor than this many pixels.
constexpr float kMinFitShare = 0.55f;
constexpr int kMinFitPixels = 10;
// A label keeps this much of its button's width clear on each side.
constexpr float kLabelInset = 6.0f;

bool isButtonLabel(const Text& text) {
    if (partsOf(text.gameObject()).button) return false;
    const Transform* parent = text.transform().parent();
    return parent && partsOf(parent->gameObject()).button;
}

float widestLine(const Layout& l) {
    float w = 0.0f;
    for (const Line& line : l.lines) w = std::max(w, line.width);
    return w;
}

float heightOf(const Layout& l) {
    return static_cast<float>(l.lineSkip) * static_cast<float>(l.lines.size() - 1) + static_cast<float>(l.height);
}

std::unordered_map<const Text*, std::pair<std::string, TextFit>>& fits() {
    static std::unordered_map<const Text*, std::pair<std::string, TextFit>> cache;
    return cache;
}

// A button's label shrinks until it sits on one line inside the button, and wraps onto two when even
// the smallest size is too wide; any other text that wraps to more lines than its box holds shrinks
// until they fit. A text that is one line too tall for a thin box stays as laid out: counters and
// badges are sized that way on purpose.
TextFit computeFit(Painter& p, const Text& text, int asked, const Rect& box) {
    const int floor = std::min(asked, std::max(kMinFitPixels, static_cast<int>(std::lround(asked * kMinFitShare))));
    if (isButtonLabel(text)) {
        const float room = std::max(1.0f, box.w - 2.0f * kLabelInset);
        for (int px = asked; px >= floor; --px) {
            const Layout* l = layoutOf(p, text, px, kNoWrap);
            if (!l) return {asked, false};
            if (widestLine(*l) <= room && (px == asked || heightOf(*l) <= box.h + 1.0f)) return {px, true};
        }
        for (int px = asked; px >= floor; --px) {
            const Layout* l = layoutOf(p, text, px, room);
            if (l && widestLine(*l) <= room + 1.0f && heightOf(*l) <= box.h + 1.0f) return {px, false};
        }
        return {floor, true};
    }
    const Layout* l = layoutOf(p, text, asked, box.w);
    if (!l || l->lines.size() < 2 || heightOf(*l) <= box.h + 1.0f) return {asked, false};
    for (int px = asked - 1; px > floor; --px) {
        l = layoutOf(p, text, px, box.w);
        if (l && heightOf(*l) <= box.h + 1.0f) return {px, false};
    }
    return {floor, false};
}

TextFit fittedSize(Painter& p, const Text& text, int asked, const Rect& box) {
    std::string key = text.text();
    key += '|' + std::to_string(asked) + '|' + std::to_string(static_cast<int>(box.w)) + 'x' +
           std::to_string(static_cast<int>(box.h)) + '|' + std::to_string(text.runs().size());
    auto& cache = fits();
    if (auto it = cache.find(&text); it != cache.end() && it->second.first == key) return it->second.second;
    if (cache.size() > 4096) cache.clear();
    const TextFit fit = computeFit(p, text, asked, box);
    cache.insert_or_assign(&text, std::make_pair(std::move(key), fit));
    return fit;
}

float luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

struct TextPlacement {
    float x = 0.0f;  // where the last line ends
    float y = 0.0f;
    float lineHeight = 0.0f;
};

TextPlacement drawText(Painter& p, const Text& text, const Effect& e, bool draw = true) {
    const Rect box = e.apply(text.worldRect());
    const int asked = pixelSize(text, e);
    TextPlacement at{box.x, box.center().y, static_cast<float>(asked)};
    if (asked < 4) return at;
    const TextFit fit = fittedSize(p, text, asked, box);
    const int px = fit.px;
    at.lineHeight = static_cast<float>(px);
    const Layout* l = layoutOf(p, text, px, fit.oneLine ? kNoWrap : box.w);
    if (!l) return at;
    const auto& runs = text.runs();
    const int align = static_cast<int>(text.alignment);
    const int col = align % 3, row = align / 3;
    const float total = static_cast<float>(l->lineSkip) * static_cast<float>(l->lines.size() - 1) +
                        static_cast<float>(l->height);
    float y = box.y;
    if (row == 1) y = box.y + (box.h - total) * 0.5f;
    if (row == 2) y = box.bottom() - total;
    // Light titles read better over the game's busy backgrounds with a soft drop shadow.
    const float shadowOffset = std::max(1.0f, static_cast<float>(px) / 16.0f);
    for (const Line& line : l->lines) {
        float x = box.x;
        if (col == 1) x = box.x + (box.w - line.width) * 0.5f;
        if (col == 2) x = box.right() - line.width;
        for (const Piece& piece : line.pieces) {
            if (piece.run >= runs.size()) continue;
            Color c = mixToWhite(runs[piece.run].color, e.flash);
            c.a *= e.alpha;
            if (draw && c.a > 0.001f) {
                // Only big text gets it: each shadow costs as much as its text to blend.
                if (px >= 28 && luminance(c) > 0.45f) {
                    p.text(piece.text, std::round(x), std::round(y + shadowOffset), px,
                           Color::rgba(0.0f, 0.0f, 0.0f, c.a * 0.5f));
                }
                p.text(piece.text, std::round(x), std::round(y), px, c);
            }
            x += piece.width;
        }
        at = {x, y + static_cast<float>(l->height) * 0.5f, static_cast<float>(l->height)};
        y += static_cast<float>(l->lineSkip);
    }
    if (l->lines.size() == 1 && l->lines.front().pieces.empty()) {
        at.x = col == 0 ? box.x : (col == 1 ? box.center().x : box.right());
    }
    return at;
}

// ---- decorations drawn once a widget's whole subtree is on screen ----

bool isInside(const GameObject& obj, const GameObject& root) {
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        if (&t->gameObject() == &root) return true;
    }
    return false;
}

void drawScrollBars(Painter& p, const ScrollView& sv, const Effect& e) {
    const auto* rt = sv.getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = e.apply(rt->worldRect());
    const Vec2 max = sv.maxScroll();
    const Vec2 at = sv.normalizedPosition();
    const Color track = Color::rgba(1, 1, 1, 0.10f * e.alpha);
    const Color thumb = Color::rgba(1, 1, 1, 0.45f * e.alpha);
    if (sv.vertical && max.y > 0.5f && r.h > 24.0f) {
        const float x = r.right() - 7.0f;
        const float h = std::max(24.0f, r.h * r.h / (r.h + max.y));
        p.roundRect(x, r.y + 2.0f, 5.0f, r.h - 4.0f, 2.5f, track);
        p.roundRect(x, r.y + 2.0f + (r.h - 4.0f - h) * std::clamp(at.y, 0.0f, 1.0f), 5.0f, h, 2.5f, thumb);
    }
    if (sv.horizontal && max.x > 0.5f && r.w > 24.0f) {
        const float y = r.bottom() - 7.0f;
        const float w = std::max(24.0f, r.w * r.w / (r.w + max.x));
        p.roundRect(r.x + 2.0f, y, r.w - 4.0f, 5.0f, 2.5f, track);
        p.roundRect(r.x + 2.0f + (r.w - 4.0f - w) * std::clamp(at.x, 0.0f, 1.0f), y, w, 5.0f, 2.5f, thumb);
    }
}

void drawCaret(Painter& p, const InputField& field, const Effect& e) {
    const auto* rt = field.getComponent<RectTransform>();
    if (!field.isFocused() || !rt) return;
    const Rect r = e.apply(rt->worldRect());
    p.rectOutline(r.x - 2.0f, r.y - 2.0f, r.w + 4.0f, r.h + 4.0f, Color::rgba(1.0f, 0.82f, 0.25f, e.alpha), 2.0f);
    // Blinks once a second on the real clock, paused game or not.
    if (std::fmod(nowSeconds(), 1.0) >= 0.5) return;
    const Text* text = field.textComponent.get();
    if (!text) return;
    const TextPlacement at = drawText(p, *text, effectOf(*text), false);
    const float h = std::max(12.0f, at.lineHeight * 0.9f);
    Color c = text->color;
    c.a = e.alpha;
    p.rect(at.x + 1.0f, at.y - h * 0.5f, 2.0f, h, c);
}

struct Open {
    const GameObject* root;
    const ScrollView* scroll = nullptr;
    const InputField* field = nullptr;
    Effect effect;
};

void closeDecoration(Painter& p, const Open& o) {
    p.setClip(nullptr);
    if (o.scroll) drawScrollBars(p, *o.scroll, o.effect);
    if (o.field) drawCaret(p, *o.field, o.effect);
}

}  // namespace

void CanvasRenderer::addWidgetAnimation(const std::string& state, WidgetAnimFn fn) {
    widgetAnimations()[state] = std::move(fn);
}

void CanvasRenderer::clearWidgetAnimations() {
    widgetAnimations().clear();
    layouts().clear();
    fits().clear();
}

std::optional<ButtonState> CanvasRenderer::drawingButtonState() { return g_buttonState; }

namespace {

class Signature {
public:
    void add(const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        add(&v, sizeof v);
    }
    void add(const std::string& v) {
        add(v.data(), v.size());
        add(v.size());
    }
    void add(const Color& c) {
        for (float f : {c.r, c.g, c.b, c.a}) add(f);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

class CanvasPass {
public:
    explicit CanvasPass(Painter& p) : p_(p) {}

    void run() {
        const std::vector<Graphic*> graphics = Canvas::graphicsInDrawOrder();
        // Layers copy into canvas pixels; a window scaled away from the canvas draws text at its
        // own scale, which a copy would lose.
        const bool layered = WidgetLayers::enabled() && p_.textScale() == 1.0f;
        std::size_t i = firstVisible(graphics);
        while (i < graphics.size()) {
            Graphic& g = *graphics[i];
            if (layered) {
                const LayerRoot lr = layerRootOf(g);
                if (lr.root) {
                    std::size_t end = i + 1;
                    while (end < graphics.size() && layerRootOf(*graphics[end]).root == lr.root) ++end;
                    closeUntil(open_, g.gameObject());
                    if (drawLayer(graphics, i, end, lr)) {
                        i = end;
                        continue;
                    }
                }
            }
            closeUntil(open_, g.gameObject());
            drawOne(g, effectOf(g), open_);
            ++i;
        }
        closeAll(open_);
        p_.setClip(nullptr);
    }

private:
    // Whatever lies under an opaque plain fill of the whole screen (a menu screen's backdrop over the
    // home screen) cannot show: drawing starts at the last such fill.
    static std::size_t firstVisible(const std::vector<Graphic*>& graphics) {
        for (std::size_t i = graphics.size(); i-- > 0;) {
            const auto* img = dynamic_cast<const Image*>(graphics[i]);
            if (!img || !img->sprite.empty() || img->type == ImageType::Filled || img->color.a < 0.999f) continue;
            if (img->clipRect() || !coversCanvas(img->worldRect())) continue;
            const Effect e = effectOf(*img);
            if (e.alpha < 0.999f || e.dx != 0.0f || e.dy != 0.0f || e.scale() < 1.0f) continue;
            return i;
        }
        return 0;
    }

    void closeUntil(std::vector<Open>& open, const GameObject& obj) {
        while (!open.empty() && !isInside(obj, *open.back().root)) {
            closeDecoration(p_, open.back());
            open.pop_back();
        }
    }
    void closeAll(std::vector<Open>& open) {
        while (!open.empty()) {
            closeDecoration(p_, open.back());
            open.pop_back();
        }
    }

    void drawOne(Graphic& g, const Effect& effect, std::vector<Open>& open) {
        if (effect.alpha <= 0.001f) return;
        const GameObject& obj = g.gameObject();
        if (open.empty() || open.back().root != &obj) {
            const Parts parts = partsOf(obj);
            const auto* sv = parts.scroll;
            const auto* field = parts.field;
            if (sv || field) open.push_back({&obj, sv, field, effect});
        }
        std::optional<SDL_Rect> clip;
        if (auto mask = g.clipRect()) {
            // The mask moves with the animation of the popup it sits in.
            clip = pixelRect(effect.apply(*mask));
            if (clip->w <= 0 || clip->h <= 0) return;
        }
        if (const auto* img = dynamic_cast<const Image*>(&g)) {
            drawImage(p_, *img, effect, clip);
        } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
            const ClipScope scope(p_, clip);
            drawText(p_, *text, effect);
        }
    }

    // The graphics [from, end) of one animated widget, drawn at rest into its layer and copied with
    // the widget's look. False when there is no layer to draw into: the caller draws them directly.
    bool drawLayer(const std::vector<Graphic*>& graphics, std::size_t from, std::size_t end, const LayerRoot& lr) {
        const float alpha = std::clamp(lr.look.alpha, 0.0f, 1.0f);
        if (alpha <= 0.001f) return true;
        Signature sig;
        SDL_Rect bounds{0, 0, 0, 0};
        std::vector<Effect> effects;
        effects.reserve(end - from);
        for (std::size_t k = from; k < end; ++k) {
            const Graphic& g = *graphics[k];
            effects.push_back(effectOf(g, lr.root));
            const Effect& e = effects.back();
            if (e.alpha <= 0.001f) continue;
            const SDL_Rect r = pixelRect(e.apply(g.worldRect()));
            if (r.w > 0 && r.h > 0) {
                if (bounds.w == 0) {
                    bounds = r;
                } else {
                    SDL_UnionRect(&bounds, &r, &bounds);
                }
            }
            describe(sig, g, e);
        }
        // Texts and outlines may reach a little past their rects.
        constexpr int kPad = 16;
        const SDL_Rect canvas{0, 0, static_cast<int>(RectTransform::kCanvasWidth),
                              static_cast<int>(RectTransform::kCanvasHeight)};
        bounds = {bounds.x - kPad, bounds.y - kPad, bounds.w + 2 * kPad, bounds.h + 2 * kPad};
        bounds = intersect(bounds, canvas);
        if (bounds.w <= 0 || bounds.h <= 0) return true;
        const auto place = [&](float x, float y) {
            return PointF{lr.pivot.x + (x - lr.pivot.x) * lr.look.scale + lr.look.dx,
                          lr.pivot.y + (y - lr.pivot.y) * lr.look.scale + lr.look.dy};
        };
        const PointF a = place(static_cast<float>(bounds.x), static_cast<float>(bounds.y));
        const PointF b = place(static_cast<float>(bounds.x + bounds.w), static_cast<float>(bounds.y + bounds.h));
        const SDL_FRect to{a.x, a.y, b.x - a.x, b.y - a.y};
        const auto paint = [&] {
            std::vector<Open> open;
            for (std::size_t k = from; k < end; ++k) {
                closeUntil(open, graphics[k]->gameObject());
                drawOne(*graphics[k], effects[k - from], open);
            }
            closeAll(open);
        };
        p_.setClip(nullptr);
        SDL_Rect clip{};
        SDL_Surface* direct = p_.directSurface(clip);
        return p_.layers().draw(graphics[from], sig.value(), bounds, to, alpha, paint, direct, clip);
    }

    // What a graphic shows at rest: a layer is painted again when any of it changes.
    static void describe(Signature& sig, const Graphic& g, const Effect& e) {
        sig.add(&g);
        const Rect r = g.worldRect();
        for (float f : {r.x, r.y, r.w, r.h, e.alpha, e.dx, e.dy, e.scale(), e.flash}) sig.add(f);
        sig.add(g.color);
        if (auto mask = g.clipRect()) {
            for (float f : {mask->x, mask->y, mask->w, mask->h}) sig.add(f);
        }
        if (const auto* img = dynamic_cast<const Image*>(&g)) {
            sig.add(img->sprite);
            sig.add(img->type);
            sig.add(img->fillAmount());
            if (const Button* button = buttonOf(*img)) sig.add(button->state());
        } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
            sig.add(text->text());
            sig.add(text->fontSize);
        }
    }

    Painter& p_;
    std::vector<Open> open_;
};

}  // namespace

void CanvasRenderer::draw(Painter& painter) {
    PartsCache parts;
    g_parts = &parts;
    CanvasPass(painter).run();
    g_parts = nullptr;
}

}  // namespace zb
