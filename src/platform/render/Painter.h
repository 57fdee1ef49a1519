#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Color.h"

namespace zb {

class SpriteCache;
class WidgetLayers;

struct PointF {
    float x = 0.0f;
    float y = 0.0f;
};

// Drawing primitives over an SDL renderer, in pixels (origin top-left, y down), for the procedural
// art and the widgets: filled and outlined shapes with antialiasing-free edges (round rectangles and
// smooth circles filled row by row, each pixel once), polygons drawn as triangle fans, and text through SDL_ttf with its textures cached (rendering text every frame costs
// more than every shape on screen).
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* sdl() const { return r_; }

    void rect(float x, float y, float w, float h, Color c);
    // A see-through plain fill blended straight into the frame's pixels, when the painter draws
    // unscaled onto a surface it was given (the software renderer's); false otherwise, and nothing
    // is drawn: the caller fills through the renderer.
    bool blendFill(float x, float y, float w, float h, Color c);
    // The surface the renderer draws onto when no target texture is set, or nullptr when there is
    // none to reach (a GPU renderer). Set again each frame: a window's surface changes as it resizes.
    void setFrameSurface(SDL_Surface* surface) { frameSurface_ = surface; }
    // That surface, with what has been drawn so far in it, when pixels may be written into it
    // directly now (unscaled, no target texture set), and the renderer's clip in its pixels.
    SDL_Surface* directSurface(SDL_Rect& clip);
    // See-through rectangles and gradients this big or bigger are blended straight into that surface.
    static constexpr float kDirectFillPixels = 4096.0f;
    void rectOutline(float x, float y, float w, float h, Color c, float thickness = 2.0f);
    void roundRect(float x, float y, float w, float h, float radius, Color c);
    void circle(float cx, float cy, float radius, Color c, int segments = 0);
    void ring(float cx, float cy, float radius, float thickness, Color c, int segments = 0);
    void ellipse(float cx, float cy, float rx, float ry, Color c, int segments = 0);
    // A pie slice from `startDeg` going clockwise over `sweepDeg` (0 is up): cooldown sweeps.
    void pie(float cx, float cy, float radius, float startDeg, float sweepDeg, Color c);
    // A convex polygon; concave ones must be split by the caller.
    void polygon(const std::vector<PointF>& points, Color c);
    void triangle(PointF a, PointF b, PointF c, Color color);
    void line(PointF a, PointF b, float thickness, Color c);
    // A quad from four corners (a limb between two joints, say).
    void quad(PointF a, PointF b, PointF c, PointF d, Color color);
    // A vertical gradient from top colour to bottom colour.
    void gradientRect(float x, float y, float w, float h, Color top, Color bottom);

    // Text in the game's font at a pixel size; the size of what it would draw.
    void text(const std::string& utf8, float x, float y, int size, Color c);
    // Centred on (cx, cy).
    void textCentered(const std::string& utf8, float cx, float cy, int size, Color c);
    PointF measure(const std::string& utf8, int size);
    TTF_Font* font(int size);

    // How many output pixels a canvas pixel covers (the window's scale of the 1280 x 720 canvas).
    // Text is rasterised at that size and drawn back into canvas units, so it stays sharp in a big
    // window instead of being a stretched small picture. Sizes and measures stay in canvas units.
    void setTextScale(float scale);
    float textScale() const { return textScale_; }

    void setClip(const SDL_Rect* clip);
    // The interface pictures this painter has already rasterised, on its renderer.
    SpriteCache& sprites();
    // The world's pictures (fighters by pose frame, shadows, pickups) rasterised on this renderer: a
    // cache of their own, so a crowd's poses do not push the interface's pictures out.
    SpriteCache& poses();
    static constexpr std::size_t kPoseBudget = 2u * 1024u * 1024u;
    // Growing and fading widgets drawn at rest once and scaled onto the screen.
    WidgetLayers& layers();
    // Drops cached text textures not used for a while (call once per frame).
    void endFrame();

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        std::uint64_t lastUsed = 0;
    };
    CachedText* cachedText(const std::string& utf8, int size);
    bool blending() const;
    void fan(float cx, float cy, const std::vector<PointF>& rim, Color c);
    // One pixel row of a shape from left to right, rounded to whole pixels, for fillRows.
    void addRow(int row, float left, float right);
    void fillRows(Color c);

    SDL_Renderer* r_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::string>, CachedText> texts_;
    std::uint64_t frame_ = 0;
    float textScale_ = 1.0f;
    SDL_Surface* frameSurface_ = nullptr;
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> indices_;
    std::vector<SDL_FRect> rows_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<SpriteCache> poses_;
    std::unique_ptr<WidgetLayers> layers_;
};

// The game's font file (DejaVu), or nullptr when it is not installed.
const char* gameFontPath();

}  // namespace zb
