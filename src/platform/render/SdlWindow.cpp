#include "platform/render/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/render/Painter.h"

namespace zb {

namespace {
// A GPU the kernel drives shows up as a render node.
bool hasGpu() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& error) {
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // Scaled text and shapes stay smooth at window sizes other than the canvas's own.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A touch screen sends touches; the mouse events SDL would make of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game must not stop the screen saver while it sits in a menu all night.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!hasGpu()) {
        // With no GPU, OpenGL is emulated on the CPU (llvmpipe): SDL's own software renderer draws
        // our flat shapes with a third of the CPU time and without loading a compiler into memory
        // (measured under Xvfb: 130 MB resident and 128 % of a core for the idle menu with OpenGL,
        // 35 MB and 60 % with the software renderer). SDL_RENDER_DRIVER still decides when set.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }

    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->fullscreen_ = options.fullscreen;
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    // The software renderer says it syncs and does not; the sleep-based cap holds it to 60 then.
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SDL_RenderSetLogicalSize(w->renderer_, kCanvasWidth, kCanvasHeight);
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    w->painter_ = std::make_unique<Painter>(w->renderer_);
    return w;
}

SdlWindow::~SdlWindow() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::beginFrame() {
    // The software renderer draws onto the window's own surface, which the painter may then reach.
    painter_->setFrameSurface(software_ ? SDL_GetWindowSurface(window_) : nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        painter_->setTextScale(std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight));
    }
}

void SdlWindow::present() {
    painter_->endFrame();
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    // A frame starts no sooner than one period after the previous one started. Where vsync held
    // present() back that time has passed already and nothing sleeps; elsewhere the rest of the
    // period is slept away. A late frame starts the next one at once rather than waiting for the
    // next slot, and the schedule is kept from the ideal start times, so short sleeps do not add up
    // to more than 60 frames a second.
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const auto period = static_cast<Uint64>(static_cast<double>(freq) * framePeriod_);
    const Uint64 now = SDL_GetPerformanceCounter();
    presentMs_ = static_cast<double>(now - before) * 1000.0 / static_cast<double>(freq);
    const Uint64 target = frameStart_ + period;
    if (frameStart_ == 0 || now >= target) {
        frameStart_ = now;
        return;
    }
    // Slept to the microsecond: SDL_Delay's whole milliseconds woke each frame up to 1 ms early by a
    // different amount, which showed as up to 1 ms of jitter between presents.
    const double seconds = static_cast<double>(target - now) / static_cast<double>(freq);
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
    frameStart_ = target;
}

SDL_Surface* SdlWindow::readPixels(std::string& error) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    // The whole output, letterbox included: the canvas's scaling would otherwise clip the read to
    // the viewport.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    SDL_RenderSetLogicalSize(renderer_, kCanvasWidth, kCanvasHeight);
    if (rc != 0) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool SdlWindow::savePng(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* surface = readPixels(error);
    if (!surface) return false;
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

void SdlWindow::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

Vec2 SdlWindow::windowToCanvas(float x, float y) const {
    float lx = 0.0f;
    float ly = 0.0f;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(x), static_cast<int>(y), &lx, &ly);
    return {lx, ly};
}

Vec2 SdlWindow::canvasToWindow(float x, float y) const {
    int wx = 0;
    int wy = 0;
    SDL_RenderLogicalToWindow(renderer_, x, y, &wx, &wy);
    return {static_cast<float>(wx), static_cast<float>(wy)};
}

Vec2 SdlWindow::touchToCanvas(float nx, float ny) const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return windowToCanvas(std::clamp(nx, 0.0f, 1.0f) * static_cast<float>(w),
                          std::clamp(ny, 0.0f, 1.0f) * static_cast<float>(h));
}

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "?";
    return info.name ? info.name : "?";
}

}  // namespace zb
