#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Transform.h"

namespace zb {

class Painter;

struct WindowOptions {
    std::string title = "Zorvik Brawl";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

// The game's window: resizable, starting at 1280 x 720, with the 1280 x 720 reference canvas scaled
// to fit and letterboxed, and a painter over its renderer. Falls back from an accelerated renderer to
// the software one (the offscreen video driver has only that). Frames are capped at 60 per second:
// by vsync where the driver honours it, by sleeping otherwise (never spinning). Without a GPU it
// picks SDL's software renderer over emulated OpenGL.
class SdlWindow {
public:
    static constexpr int kCanvasWidth = 1280;
    static constexpr int kCanvasHeight = 720;
    static constexpr double kFramePeriod = 1.0 / 60.0;

    // The window, or nullptr with the reason in `error` (no display, no video driver).
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Painter& painter() { return *painter_; }
    Uint32 windowId() const { return SDL_GetWindowID(window_); }

    // Clears to the letterbox colour; the caller draws in canvas pixels, then calls present().
    void beginFrame();
    // Shows the frame, then sleeps what is left of the 1/60 s since the frame began when vsync did
    // not already wait for it.
    void present();

    // The frame drawn since beginFrame, as the window shows it (letterbox included), into a PNG.
    // Call between drawing and present().
    bool savePng(const std::filesystem::path& file, std::string& error);
    // The same pixels in a surface (RGBA32), for tests; the caller frees it.
    SDL_Surface* readPixels(std::string& error);

    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    bool isFullscreen() const { return fullscreen_; }

    // Window pixels to canvas units and back (through the letterbox).
    Vec2 windowToCanvas(float x, float y) const;
    Vec2 canvasToWindow(float x, float y) const;
    // A touch position (0..1 over the window) in canvas units.
    Vec2 touchToCanvas(float nx, float ny) const;

    bool vsyncActive() const { return vsync_; }
    // How long the last present() took to hand the frame over (vsync waits included, the cap's sleep not).
    double lastPresentMs() const { return presentMs_; }
    // Seconds between presents: kFramePeriod normally, longer while nobody is looking closely.
    void setFramePeriod(double seconds) { framePeriod_ = seconds < kFramePeriod ? kFramePeriod : seconds; }
    double framePeriod() const { return framePeriod_; }
    std::string rendererName() const;

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool software_ = false;
    Uint64 frameStart_ = 0;  // performance-counter time the current frame was due to start
    double framePeriod_ = kFramePeriod;
    double presentMs_ = 0.0;  // performance-counter time the next frame is due
};

}  // namespace zb
