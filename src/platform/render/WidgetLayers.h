#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace zb {

// Widgets that grow in, shrink away or fade (a popup opening, the combo counter popping) drawn once
// at rest into a texture, which is then scaled and faded onto the screen each frame. Drawn directly,
// every picture and text inside would be a new size each frame: painted again from its shapes, its
// text laid out and rasterised again, a dozen milliseconds a frame for a popup on the software
// renderer. At rest they come from the picture and text caches.
//
// A layer is painted again when what it shows changes (the caller's signature), and every few frames
// in any case, so a picture that moves with the clock inside it keeps moving.
class WidgetLayers {
public:
    explicit WidgetLayers(SDL_Renderer* renderer);
    ~WidgetLayers();
    WidgetLayers(const WidgetLayers&) = delete;
    WidgetLayers& operator=(const WidgetLayers&) = delete;

    // Copies the layer kept for `owner` from `from` (canvas pixels, where the widget lies at rest) to
    // `to`, faded by `alpha`; `paint` draws the widget at rest, in canvas pixels, onto the clear
    // target it is given. False when no layer could be made (layers are off, no target textures): the
    // caller draws the widget itself.
    // `direct`: the frame's surface, when the copy may be blended straight into its pixels (inside
    // `clip`) instead of through the renderer.
    bool draw(const void* owner, std::uint64_t signature, const SDL_Rect& from, const SDL_FRect& to, float alpha,
              const std::function<void()>& paint, SDL_Surface* direct = nullptr, const SDL_Rect& clip = {});
    // Drops the layers not drawn since the last call, and the drawing target once none is left.
    void endFrame();
    std::size_t size() const { return layers_.size(); }
    // How many times a layer has been painted from its widgets.
    std::size_t paints() const { return paints_; }
    // Painted from the layers' shapes again after this many frames even when nothing changed.
    static constexpr int kRefreshFrames = 8;

    // Off, every widget is drawn directly: the tests compare both.
    static void setEnabled(bool on);
    static bool enabled();

private:
    struct Layer {
        SDL_Texture* texture = nullptr;
        std::vector<std::uint32_t> pixels;  // what the texture holds, for the copy straight into a frame
        SDL_Rect from{};
        std::uint64_t signature = 0;
        int age = 0;
        bool used = false;
    };
    bool repaint(Layer& layer, const SDL_Rect& from, const std::function<void()>& paint);

    SDL_Renderer* r_;
    SDL_Texture* target_ = nullptr;
    bool broken_ = false;
    std::size_t paints_ = 0;
    std::map<const void*, Layer> layers_;
};

}  // namespace zb
