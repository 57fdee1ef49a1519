// How the interface's animation states look: popups grow in and shrink away, the combo counter pops,
// warnings blink. The game only plays the states; the canvas renderer asks these for the look.
#include <cmath>

#include "app/art/SpriteArt.h"
#include "platform/render/CanvasRenderer.h"

using zb::CanvasRenderer;
using zb::WidgetLook;

namespace spriteart {

namespace {

constexpr double kOpenSeconds = 0.25;

float progress(double t, bool finished, double length) {
    if (finished) return 1.0f;
    const double k = t / length;
    return static_cast<float>(k < 0.0 ? 0.0 : (k > 1.0 ? 1.0 : k));
}

// Overshoots a little before it settles: a popup lands instead of just appearing.
float backOut(float t) {
    const float c = 1.7f;
    const float u = t - 1.0f;
    return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
}

WidgetLook opening(double t, bool finished) {
    const float k = progress(t, finished, kOpenSeconds);
    return {0.6f + 0.4f * backOut(k), std::min(1.0f, k * 2.0f), 0.0f, 0.0f, 0.0f};
}

// Once the clip is over the popup's own code hides it; one that stays up is drawn as it stands.
WidgetLook closing(double t, bool finished) {
    if (finished) return {};
    const float k = progress(t, finished, kOpenSeconds);
    return {1.0f - 0.3f * k * k, 1.0f - k, 0.0f, 0.0f, 0.0f};
}

WidgetLook pop(double t, bool finished) {
    const float k = progress(t, finished, 0.3);
    return {1.0f + 0.45f * (1.0f - k) * (1.0f - k), 1.0f, 0.0f, 0.0f, 0.0f};
}

WidgetLook blink(double t, bool /*finished*/) {
    return {1.0f, 0.55f + 0.45f * static_cast<float>(std::cos(t * 2.0 * 3.14159265 / 0.5)), 0.0f, 0.0f, 0.0f};
}

// A slow swell and glow: a cue that asks to be acted on.
WidgetLook pulse(double t, bool /*finished*/) {
    const float k = 0.5f + 0.5f * static_cast<float>(std::sin(t * 2.0 * 3.14159265 / 0.8));
    return {1.0f + 0.08f * k, 0.75f + 0.25f * k, 0.0f, 0.0f, 0.25f * k};
}

WidgetLook light(double t, bool finished) {
    const float k = progress(t, finished, 0.5);
    return {1.0f + 0.15f * (1.0f - k), 1.0f, 0.0f, 0.0f, 0.8f * (1.0f - k)};
}

}  // namespace

void registerWidgetAnimations() {
    for (const char* s : {"popupOpen", "open", "openUpgrade", "openNotification", "rateOpen"}) {
        CanvasRenderer::addWidgetAnimation(s, opening);
    }
    for (const char* s : {"popupClose", "close", "closeUpgrade", "rateClose", "Hide"}) {
        CanvasRenderer::addWidgetAnimation(s, closing);
    }
    CanvasRenderer::addWidgetAnimation("count", pop);
    CanvasRenderer::addWidgetAnimation("blink", blink);
    CanvasRenderer::addWidgetAnimation("cuePulse", pulse);
    CanvasRenderer::addWidgetAnimation("txtSurvivalLight", light);
}

}  // namespace spriteart
