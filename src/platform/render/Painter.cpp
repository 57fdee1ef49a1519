/*
 * Draws shapes and text through three routes: pixel rows and rectangles filled by the renderer,
 * triangles sent as geometry, and large translucent fills blended by hand into the frame's own
 * surface. That last route is optional: when directSurface refuses, rect and gradientRect fall
 * back to the renderer. Round shapes share the rows_ buffer and fans share scratch_ and indices_,
 * so a shape clears its buffer before filling it. Text passes through one cache of white textures
 * stamped with the frame counter, which endFrame advances and uses to evict what has gone idle.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/render/SpriteCache.h"
#include "platform/render/SurfaceBlend.h"
#include "platform/render/WidgetLayers.h"

namespace zb {

namespace {
constexpr float kPi = 3.14159265358979f;
// Text not drawn for this many frames gives its texture back.
constexpr std::uint64_t kTextKeepFrames = 120;

// Channels are clamped before the cast, since a float outside the byte's range has no defined
// conversion, and rounded to nearest: 0.5 becomes 128.
SDL_Color toSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A radius of 50 gives 40 + 12 = 52 segments, and the ceiling of 96 is reached at a radius of 105.
// A count the caller asked for is not clamped.
int segmentsFor(float radius, int asked) {
    if (asked > 0) return asked;
    return std::clamp(static_cast<int>(radius * 0.8f) + 12, 12, 96);
}
}  // namespace

const char* gameFontPath() {
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (std::filesystem::exists(p)) return p;
    }
    return nullptr;
}

// SDL's draw blend mode starts as none, which would write translucent colours as solid ones.
Painter::Painter(SDL_Renderer* renderer) : r_(renderer) {
    if (!TTF_WasInit()) TTF_Init();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

// The renderer is not owned and must outlive the painter, because textures die with their
// renderer. A size whose font failed to open has a null entry in fonts_, hence the check.
Painter::~Painter() {
    sprites_.reset();
    poses_.reset();
    layers_.reset();
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts_) {
        if (f) TTF_CloseFont(f);
    }
}

// The cheap tests run first because blendFill goes through directSurface, which flushes the
// renderer's queue. A 64 x 64 fill is just big enough at 4096 pixels.
void Painter::rect(float x, float y, float w, float h, Color c) {
    // A big see-through rectangle (a flash over the screen's edge) is blended by hand, several times
    // faster than the software renderer blends a fill.
    if (c.a < 0.999f && w * h >= kDirectFillPixels && blending() && blendFill(x, y, w, h, c)) return;
    const SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(r_, s.r, s.g, s.b, s.a);
    const SDL_FRect rc{x, y, w, h};
    SDL_RenderFillRectF(r_, &rc);
}

SDL_Surface* Painter::directSurface(SDL_Rect& clip) {
    if (!frameSurface_ || SDL_GetRenderTarget(r_)) return nullptr;
    float sx = 0.0f, sy = 0.0f;
    SDL_RenderGetScale(r_, &sx, &sy);
    SDL_Rect view{};
    SDL_RenderGetViewport(r_, &view);
    // Only at scale 1 with the viewport at the origin do canvas coordinates equal surface pixels;
    // otherwise a direct write would land in the wrong place.
    if (sx != 1.0f || sy != 1.0f || view.x != 0 || view.y != 0) return nullptr;
    clip = {0, 0, frameSurface_->w, frameSurface_->h};
    if (SDL_RenderIsClipEnabled(r_) == SDL_TRUE) {
        SDL_Rect set{};
        SDL_RenderGetClipRect(r_, &set);
        // With no overlap the surface is still returned, with an empty clip, so callers treat the
        // fill as done rather than sending it to the renderer.
        if (!SDL_IntersectRect(&clip, &set, &clip)) clip = {0, 0, 0, 0};
    }
    // What was drawn before must be in the pixels before anything goes over it.
    SDL_RenderFlush(r_);
    return frameSurface_;
}

bool Painter::blendFill(float x, float y, float w, float h, Color c) {
    SDL_Rect clip{};
    SDL_Surface* surface = directSurface(clip);
    if (!surface) return false;
    // Whole pixels as the software renderer itself cuts a rectangle.
    SDL_Rect area{static_cast<int>(x), static_cast<int>(y), std::max(1, static_cast<int>(w)),
                  std::max(1, static_cast<int>(h))};
    // Wholly clipped counts as drawn: false would make rect submit the same invisible fill again.
    if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    return zb::blendFill(surface, area, toSdl(c));
}

// The side strips start below the top strip and stop above the bottom one, so a translucent
// outline does not blend its corners twice. With h = 20 and t = 2 the sides are 16 high.
void Painter::rectOutline(float x, float y, float w, float h, Color c, float t) {
    rect(x, y, w, t, c);
    rect(x, y + h - t, w, t, c);
    rect(x, y + t, t, h - 2 * t, c);
    rect(x + w - t, y + t, t, h - 2 * t, c);
}

void Painter::roundRect(float x, float y, float w, float h, float radius, Color c) {
    // Half the shorter side is the most a corner can take: a radius of 30 on a 100 x 40 box
    // becomes 20, which makes a capsule.
    radius = std::min({radius, w * 0.5f, h * 0.5f});
    if (radius <= 0.5f) {
        rect(x, y, w, h, c);
        return;
    }
    // Row by row, each pixel once: corners drawn as fans beside rectangles left hairline gaps where
    // their thin triangles met the straight sides, and a translucent shape showed its joins.
    const int top = static_cast<int>(std::lround(y));
    const int bottom = static_cast<int>(std::lround(y + h));
    rows_.clear();
    for (int row = top; row < bottom; ++row) {
        const float py = static_cast<float>(row) + 0.5f;
        float inset = 0.0f;
        // dy is how far the row's centre lies inside a corner band, and zero between the bands.
        // With y = 0 and radius 10, row 0 has dy = 9.5, so its inset is 10 - sqrt(9.75), about
        // 6.9, and a box from x = 0 to 100 is filled from 7 to 93.
        const float dy = py < y + radius ? y + radius - py : (py > y + h - radius ? py - (y + h - radius) : 0.0f);
        if (dy > 0.0f) inset = radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        addRow(row, x + inset, x + w - inset);
    }
    fillRows(c);
}

// Both edges are rounded, not the width, so two shapes meeting at the same x neither overlap nor
// leave a gap. Rows that round to nothing are dropped.
void Painter::addRow(int row, float left, float right) {
    const float x0 = std::round(left);
    const float x1 = std::round(right);
    if (x1 > x0) rows_.push_back({x0, static_cast<float>(row), x1 - x0, 1.0f});
}

// One batched call for the whole shape. rows_ is left full, so the next shape has to clear it
// before adding its own.
void Painter::fillRows(Color c) {
    if (rows_.empty()) return;
    const SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(r_, s.r, s.g, s.b, s.a);
    SDL_RenderFillRectsF(r_, rows_.data(), static_cast<int>(rows_.size()));
}

// Vertex 0 is the centre, and N rim points give N - 1 triangles. The fan does not close itself: a
// full outline must repeat its first point at the end of the rim, while a pie slice leaves it
// open.
void Painter::fan(float cx, float cy, const std::vector<PointF>& rim, Color c) {
    if (rim.size() < 2) return;
    const SDL_Color s = toSdl(c);
    scratch_.clear();
    indices_.clear();
    scratch_.push_back({{cx, cy}, s, {0, 0}});
    for (const PointF& p : rim) scratch_.push_back({{p.x, p.y}, s, {0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(scratch_.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    SDL_RenderGeometry(r_, nullptr, scratch_.data(), static_cast<int>(scratch_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void Painter::circle(float cx, float cy, float radius, Color c, int segments) {
    ellipse(cx, cy, radius, radius, c, segments);
}

// An explicit segment count asks for a polygon, so 6 gives a hexagon; zero or less gives the
// smooth fill.
void Painter::ellipse(float cx, float cy, float rx, float ry, Color c, int segments) {
    if (segments <= 0 && rx > 0.0f && ry > 0.0f) {
        // A smooth round shape is filled row by row: a fan of thin triangles left a hairline seam
        // along the radius where it closed.
        rows_.clear();
        const int top = static_cast<int>(std::floor(cy - ry));
        const int bottom = static_cast<int>(std::ceil(cy + ry));
        for (int row = top; row < bottom; ++row) {
            const float dy = (static_cast<float>(row) + 0.5f - cy) / ry;
            // The floor and ceil above can take in a row whose centre is outside the ellipse,
            // where the square root would be of a negative number.
            if (dy <= -1.0f || dy >= 1.0f) continue;
            const float half = rx * std::sqrt(1.0f - dy * dy);
            addRow(row, cx - half, cx + half);
        }
        fillRows(c);
        return;
    }
    const int n = segmentsFor(std::max(rx, ry), segments);
    std::vector<PointF> rim;
    rim.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        rim.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    fan(cx, cy, rim, c);
}

// The outer edge lies at the radius and the thickness grows inwards. Neighbouring quads compute
// their shared edge from the same angle.
void Painter::ring(float cx, float cy, float radius, float thickness, Color c, int segments) {
    const int n = segmentsFor(radius, segments);
    for (int i = 0; i < n; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(n);
        const float ri = radius - thickness;
        quad({cx + std::cos(a0) * radius, cy + std::sin(a0) * radius}, {cx + std::cos(a1) * radius, cy + std::sin(a1) * radius},
             {cx + std::cos(a1) * ri, cy + std::sin(a1) * ri}, {cx + std::cos(a0) * ri, cy + std::sin(a0) * ri}, c);
    }
}

void Painter::pie(float cx, float cy, float radius, float startDeg, float sweepDeg, Color c) {
    if (sweepDeg <= 0.0f) return;
    // Segments shrink with the sweep: radius 50 has 52 for a full turn, so a 90 degree slice gets
    // 13.
    const int n = std::max(2, static_cast<int>(segmentsFor(radius, 0) * sweepDeg / 360.0f));
    std::vector<PointF> rim;
    rim.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        // 0 degrees is up, angles grow clockwise on screen.
        const float deg = startDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(n);
        // Cosine and sine put angle zero at the right, so a quarter turn is taken off: 0 degrees
        // becomes -90, whose point is (cx, cy - radius), above the centre.
        const float a = (deg - 90.0f) * kPi / 180.0f;
        rim.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
    fan(cx, cy, rim, c);
}

// The mean of the corners lies inside a convex shape, so the fan's triangles do not overlap; the
// repeated first corner closes the last one.
void Painter::polygon(const std::vector<PointF>& points, Color c) {
    if (points.size() < 3) return;
    float cx = 0.0f;
    float cy = 0.0f;
    for (const PointF& p : points) {
        cx += p.x;
        cy += p.y;
    }
    cx /= static_cast<float>(points.size());
    cy /= static_cast<float>(points.size());
    std::vector<PointF> rim = points;
    rim.push_back(points.front());
    fan(cx, cy, rim, c);
}

void Painter::triangle(PointF a, PointF b, PointF c, Color color) {
    const SDL_Color s = toSdl(color);
    const SDL_Vertex v[3] = {{{a.x, a.y}, s, {0, 0}}, {{b.x, b.y}, s, {0, 0}}, {{c.x, c.y}, s, {0, 0}}};
    SDL_RenderGeometry(r_, nullptr, v, 3, nullptr, 0);
}

// Corners must run in order round the edge, as the quad is split along a to c; a crossed order
// folds the triangles over each other.
void Painter::quad(PointF a, PointF b, PointF c, PointF d, Color color) {
    const SDL_Color s = toSdl(color);
    const SDL_Vertex v[4] = {{{a.x, a.y}, s, {0, 0}}, {{b.x, b.y}, s, {0, 0}}, {{c.x, c.y}, s, {0, 0}},
                             {{d.x, d.y}, s, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

void Painter::line(PointF a, PointF b, float thickness, Color c) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0001f) return;
    // (nx, ny) is the line's normal at half the thickness. From (0, 0) to (10, 0) at thickness 4
    // it is (0, 2), so the quad spans y from -2 to 2.
    const float nx = -dy / len * thickness * 0.5f;
    const float ny = dx / len * thickness * 0.5f;
    quad({a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}, c);
}

bool Painter::blending() const {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    return SDL_GetRenderDrawBlendMode(r_, &mode) == 0 && mode == SDL_BLENDMODE_BLEND;
}

void Painter::gradientRect(float x, float y, float w, float h, Color top, Color bottom) {
    SDL_Rect clip{};
    // The height test also keeps the division by h below away from zero.
    SDL_Surface* surface = w * h >= kDirectFillPixels && h >= 1.0f && blending() ? directSurface(clip) : nullptr;
    if (surface) {
        // Row by row, each row one colour: what the renderer's colour interpolation comes to.
        const int y0 = static_cast<int>(std::ceil(y - 0.5f));
        const int y1 = static_cast<int>(std::ceil(y + h - 0.5f));
        const int x0 = static_cast<int>(std::lround(x));
        const int x1 = static_cast<int>(std::lround(x + w));
        bool done = true;
        for (int row = std::max(y0, clip.y); row < std::min(y1, clip.y + clip.h) && done; ++row) {
            const float t = std::clamp((static_cast<float>(row) + 0.5f - y) / h, 0.0f, 1.0f);
            const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                          top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
            SDL_Rect line{x0, row, x1 - x0, 1};
            if (SDL_IntersectRect(&line, &clip, &line)) done = zb::blendFill(surface, line, toSdl(c));
        }
        if (done) return;
    }
    const SDL_Color t = toSdl(top);
    const SDL_Color b = toSdl(bottom);
    const SDL_Vertex v[4] = {{{x, y}, t, {0, 0}}, {{x + w, y}, t, {0, 0}}, {{x + w, y + h}, b, {0, 0}},
                             {{x, y + h}, b, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

// A failed open is stored as null too, so a missing font is not searched for again on every draw.
// Sizes beyond the clamp share the font at its limit.
TTF_Font* Painter::font(int size) {
    size = std::clamp(size, 6, 200);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    const char* path = gameFontPath();
    TTF_Font* f = path ? TTF_OpenFont(path, size) : nullptr;
    fonts_[size] = f;
    return f;
}

void Painter::setTextScale(float scale) {
    // Eighth steps: a window being dragged larger does not render every text at every size.
    textScale_ = std::clamp(std::round(scale * 8.0f) / 8.0f, 0.25f, 8.0f);
}

// The pointer leads into a map, so it survives later insertions, but not the entry's eviction in
// endFrame; use it within the frame. Null means an empty string, no font or a failed
// rasterisation.
Painter::CachedText* Painter::cachedText(const std::string& utf8, int size) {
    if (utf8.empty()) return nullptr;
    const int rasterSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * textScale_)));
    // Keyed by both sizes: after a change of scale an old raster must not answer for another size.
    auto key = std::make_pair(size * 4096 + rasterSize, utf8);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* f = font(rasterSize);
        if (!f) return nullptr;
        // White glyphs, tinted per draw, so one texture serves every colour.
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return nullptr;
        CachedText t;
        t.texture = SDL_CreateTextureFromSurface(r_, s);
        // In canvas units: a scaled raster covers as much of the canvas as an unscaled one.
        const float back = rasterSize == size ? 1.0f : static_cast<float>(size) / static_cast<float>(rasterSize);
        t.w = static_cast<int>(std::lround(static_cast<float>(s->w) * back));
        t.h = static_cast<int>(std::lround(static_cast<float>(s->h) * back));
        SDL_FreeSurface(s);
        it = texts_.emplace(key, t).first;
    }
    // Measuring counts as use as well, so text that is only laid out keeps its texture.
    it->second.lastUsed = frame_;
    return &it->second;
}

void Painter::text(const std::string& utf8, float x, float y, int size, Color c) {
    CachedText* t = cachedText(utf8, size);
    if (!t || !t->texture) return;
    const SDL_Color s = toSdl(c);
    // The texture is shared by every colour of this text, so both tints are set on each draw;
    // otherwise the last caller's would remain.
    SDL_SetTextureColorMod(t->texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t->texture, s.a);
    const SDL_FRect dst{x, y, static_cast<float>(t->w), static_cast<float>(t->h)};
    SDL_RenderCopyF(r_, t->texture, nullptr, &dst);
}

void Painter::textCentered(const std::string& utf8, float cx, float cy, int size, Color c) {
    const PointF m = measure(utf8, size);
    text(utf8, cx - m.x * 0.5f, cy - m.y * 0.5f, size, c);
}

// Measuring rasterises and caches the text, so the draw that follows in textCentered finds it
// ready. Text that cannot be rendered measures zero by zero.
PointF Painter::measure(const std::string& utf8, int size) {
    CachedText* t = cachedText(utf8, size);
    if (!t) return {};
    return {static_cast<float>(t->w), static_cast<float>(t->h)};
}

SpriteCache& Painter::sprites() {
    if (!sprites_) sprites_ = std::make_unique<SpriteCache>(r_);
    return *sprites_;
}

SpriteCache& Painter::poses() {
    if (!poses_) {
        // ZB_POSE_CACHE=0 keeps nothing, so the world is painted from its shapes: to measure against.
        const char* off = std::getenv("ZB_POSE_CACHE");
        poses_ = std::make_unique<SpriteCache>(r_, off && std::string(off) == "0" ? 0u : kPoseBudget);
    }
    return *poses_;
}

WidgetLayers& Painter::layers() {
    if (!layers_) layers_ = std::make_unique<WidgetLayers>(r_);
    return *layers_;
}

// Null lifts the clip. directSurface reads this same clip back, so direct fills respect it too.
void Painter::setClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(r_, clip);
}

void Painter::endFrame() {
    ++frame_;
    if (poses_) poses_->endFrame();
    if (layers_) layers_->endFrame();
    // The sweep runs every 60th frame, so idle text can outlive its limit: last used at frame 10,
    // it survives the sweep at 120 (110 idle) and goes at 180.
    if (frame_ % 60 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zb
