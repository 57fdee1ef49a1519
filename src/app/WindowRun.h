#pragma once
#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "platform/core/FrameLoop.h"

namespace zb {
class Engine;
class HouseAdOverlay;
class SdlInput;
class SdlWindow;
}  // namespace zb

// The desktop game: the window, its input and sound, and the frame loop that steps the engine at
// 1/60 s and draws the world and the canvases. Steppable one drawn frame at a time, for tests.
class WindowGame {
public:
    // Opens the window first (so it shows at once), then the engine and the sound, and loads the hero
    // choice. nullptr with the reason in `error` when there is no display.
    static std::unique_ptr<WindowGame> open(const AppOptions& options, std::string& error);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // One drawn frame: events, as many fixed steps as the time since the last frame asks for, the
    // drawing, `beforePresent` (screenshots read the frame there), the present and the frame cap.
    // False once the player closed the window.
    bool frame(const std::function<void()>& beforePresent = {});
    // Steps the simulation exactly `steps` times in the next frame instead of by the clock (tests and
    // screenshots, so what they see does not depend on the machine's speed).
    void setFixedSteps(std::optional<int> steps) { fixedSteps_ = steps; }

    zb::Engine& engine() { return *engine_; }
    zb::SdlWindow& window() { return *window_; }
    zb::FrameLoop& loop() { return loop_; }
    long long framesDrawn() const { return frames_; }
    const std::string& audioStatus() const { return audioStatus_; }
    // When the first frame was on screen (before the engine started), on both clocks.
    std::chrono::steady_clock::time_point firstPresent() const { return firstPresent_; }
    double firstPresentUnixMs() const { return firstPresentUnixMs_; }

private:
    WindowGame() = default;
    void drawFrame();
    void handleWindowEvent(const SDL_WindowEvent& e);

    std::unique_ptr<zb::SdlWindow> window_;
    std::unique_ptr<zb::Engine> engine_;
    std::unique_ptr<zb::SdlInput> input_;
    std::unique_ptr<zb::HouseAdOverlay> adOverlay_;
    bool adWasUp_ = false;
    zb::FrameLoop loop_;
    std::optional<int> fixedSteps_;
    static constexpr double kIdleAfterSeconds = 3.0;
    static constexpr double kIdleFramePeriod = 1.0 / 8.0;

    std::chrono::steady_clock::time_point last_{};
    std::chrono::steady_clock::time_point lastInput_{};
    bool quit_ = false;
    long long frames_ = 0;
    std::string audioStatus_;
    std::chrono::steady_clock::time_point firstPresent_{};
    double firstPresentUnixMs_ = 0.0;
};

// `zorvik` without --headless: plays in the window until it is closed; with --frames N it stops
// after N drawn frames (writing --screenshot FILE first), with --bot the auto player plays the level.
int runWindow(const AppOptions& options);
