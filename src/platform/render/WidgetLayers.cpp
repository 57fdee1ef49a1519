/*
 * Paints a widget at rest into one shared canvas-sized target, reads its rect back, and keeps the
 * result per owner both as a texture and as plain pixels. draw() decides whether the kept picture
 * still holds, has repaint() renew it if not, then stretches and fades it onto the frame, straight
 * into the surface when it can and through the renderer otherwise. endFrame() drops the layers no
 * draw() has touched since its last call, so it belongs after a frame's draws. One failed repaint
 * turns layers off for this object for good.
 */
#include "platform/render/WidgetLayers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/PixelAlpha.h"
#include "platform/render/SurfaceBlend.h"
#include "platform/ui/RectTransform.h"

namespace zb {

namespace {

bool g_enabled = true;

// Puts back the previous target, clip and draw blend mode on every way out, so the early returns
// in repaint() cannot leave later drawing on the wrong target.
class TargetScope {
public:
    TargetScope(SDL_Renderer* r, SDL_Texture* target) : r_(r), previous_(SDL_GetRenderTarget(r)) {
        clipped_ = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
        if (clipped_) SDL_RenderGetClipRect(r, &clip_);
        SDL_GetRenderDrawBlendMode(r, &mode_);
        ok_ = SDL_SetRenderTarget(r, target) == 0;
    }
    ~TargetScope() {
        SDL_SetRenderTarget(r_, previous_);
        SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
        SDL_SetRenderDrawBlendMode(r_, mode_);
    }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;
    bool ok() const { return ok_; }

private:
    SDL_Renderer* r_;
    SDL_Texture* previous_;
    SDL_Rect clip_{};
    bool clipped_ = false;
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    bool ok_ = false;
};

}  // namespace

void WidgetLayers::setEnabled(bool on) { g_enabled = on; }
bool WidgetLayers::enabled() { return g_enabled; }

WidgetLayers::WidgetLayers(SDL_Renderer* renderer) : r_(renderer) {}

// Has to run while the renderer is alive: SDL frees a renderer's textures along with it.
WidgetLayers::~WidgetLayers() {
    for (auto& [owner, layer] : layers_) {
        if (layer.texture) SDL_DestroyTexture(layer.texture);
    }
    if (target_) SDL_DestroyTexture(target_);
}

bool WidgetLayers::repaint(Layer& layer, const SDL_Rect& from, const std::function<void()>& paint) {
    constexpr int kW = static_cast<int>(RectTransform::kCanvasWidth);
    constexpr int kH = static_cast<int>(RectTransform::kCanvasHeight);
    if (!target_) target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    if (!target_) return false;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(from.w) * static_cast<std::size_t>(from.h));
    {
        const TargetScope scope(r_, target_);
        if (!scope.ok()) return false;
        // Only the layer's own rect is cleared and read back: the rest of the target is never copied.
        SDL_RenderSetClipRect(r_, nullptr);
        // With blending on, this clear fill would change nothing and the last layer painted here
        // would show through.
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderFillRect(r_, &from);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        paint();
        SDL_RenderSetClipRect(r_, nullptr);
        if (SDL_RenderReadPixels(r_, &from, SDL_PIXELFORMAT_ARGB8888, pixels.data(), from.w * 4) != 0) return false;
    }
    // Half-transparent red (255) drawn over the clear target leaves red 128 with alpha 128.
    // Blending that again would halve the red to 64, so the colour has to go back to about 255
    // first.
    straightenAlpha(pixels.data(), pixels.size());
    // A texture's size is fixed, while a rect that only moved can keep its texture.
    if (layer.texture && (layer.from.w != from.w || layer.from.h != from.h)) {
        SDL_DestroyTexture(layer.texture);
        layer.texture = nullptr;
    }
    if (!layer.texture) {
        layer.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, from.w, from.h);
        if (!layer.texture) return false;
        SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
        // Smooth while it grows: a popup scaled by nearest pixels shimmers at its edges.
        SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(layer.texture, nullptr, pixels.data(), from.w * 4);
    layer.pixels = std::move(pixels);
    layer.from = from;
    return true;
}

bool WidgetLayers::draw(const void* owner, std::uint64_t signature, const SDL_Rect& from, const SDL_FRect& to,
                        float alpha, const std::function<void()>& paint, SDL_Surface* direct, const SDL_Rect& clip) {
    if (!g_enabled || broken_ || from.w <= 0 || from.h <= 0) return false;
    Layer& layer = layers_[owner];
    layer.used = true;
    const bool same = layer.texture && layer.signature == signature && layer.from.x == from.x &&
                      layer.from.y == from.y && layer.from.w == from.w && layer.from.h == from.h;
    // Age counts unchanged draws: a paint sets it to 0, the next seven draws reuse the picture at
    // ages 1 to 7, and the eighth paints it again.
    if (!same || ++layer.age >= kRefreshFrames) {
        if (!repaint(layer, from, paint)) {
            Log::info(std::string("Animated widgets are drawn directly: ") + SDL_GetError());
            broken_ = true;
            return false;
        }
        layer.signature = signature;
        layer.age = 0;
        ++paints_;
    }
    if (direct && blendPicture(direct, clip, layer.pixels.data(), layer.from.w, layer.from.h, to, alpha)) return true;
    // Rounds to nearest: 0.5 becomes 128. Set on each copy because the texture keeps the last
    // value.
    SDL_SetTextureAlphaMod(layer.texture, static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f));
    SDL_RenderCopyF(r_, layer.texture, nullptr, &to);
    return true;
}

void WidgetLayers::endFrame() {
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = layers_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    if (layers_.empty() && target_) {
        SDL_DestroyTexture(target_);
        target_ = nullptr;
    }
}

}  // namespace zb
