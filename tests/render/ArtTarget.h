#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Painter.h"

namespace zbtest {

// A picture drawn by SDL's software renderer into a surface: no window and no display, and the
// pixels can be read back or written out as a PNG to look at.
class ArtTarget {
public:
    explicit ArtTarget(int w = 1280, int h = 720) : w_(w), h_(h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) painter_ = std::make_unique<zb::Painter>(renderer_);
        // As the window's software renderer: the painter may blend straight into the pixels.
        if (painter_) painter_->setFrameSurface(surface_);
    }
    ~ArtTarget() {
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    ArtTarget(const ArtTarget&) = delete;
    ArtTarget& operator=(const ArtTarget&) = delete;

    bool ok() const { return painter_ != nullptr; }
    zb::Painter& painter() { return *painter_; }
    int width() const { return w_; }
    int height() const { return h_; }
    void clear(Uint8 r = 0, Uint8 g = 0, Uint8 b = 0) {
        SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
        SDL_RenderClear(renderer_);
    }
    void flush() { SDL_RenderFlush(renderer_); }
    SDL_Color at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Every pixel of the rectangle as 0xRRGGBB, row by row.
    std::vector<Uint32> pixels(int x0 = 0, int y0 = 0, int w = -1, int h = -1) const {
        if (w < 0) w = w_;
        if (h < 0) h = h_;
        std::vector<Uint32> out;
        out.reserve(static_cast<std::size_t>(w * h));
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                const SDL_Color c = at(x, y);
                out.push_back((Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
            }
        }
        return out;
    }
    bool save(const std::filesystem::path& file) const { return IMG_SavePNG(surface_, file.string().c_str()) == 0; }

private:
    int w_, h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<zb::Painter> painter_;
};

}  // namespace zbtest
