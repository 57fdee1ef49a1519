#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Button.h"

namespace zb {

class Painter;

// How an interface animation state changes a widget and everything below it at a moment: a scale about
// the widget's centre, a fade, a slide in pixels and a flash toward white. Backdrops that cover the
// whole animated widget (a popup's dimming layer) only fade, so a popup grows out of a steady screen.
struct WidgetLook {
    float scale = 1.0f;
    float alpha = 1.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float flash = 0.0f;  // 0..1 toward white
};

// What a state looks like `seconds` into it; `finished` once a clip played once has run its length.
using WidgetAnimFn = std::function<WidgetLook(double seconds, bool finished)>;

// Draws every active canvas of the loaded scenes, in sorting order, in the 1280 x 720 reference
// canvas's pixels: images (pictures through the art registry's sprite painters, bars and sweeps; a
// plain full-turn sweep keeps to the circle inside its rect, as cooldown dials do),
// texts with their colour markup (a button's label shrinks to sit on one line inside its button, or
// wraps when it must; a text that wraps past its box shrinks until it fits), buttons in their states, sliders, scroll views clipped to their
// masks, input fields with their caret, raised widgets (SortingOverride) above the rest.
class CanvasRenderer {
public:
    static void draw(Painter& painter);

    // The interface animation states the game plays on widgets (a StateAnimator on the widget or
    // above it), by state name. States nobody registered leave the widget as it is.
    static void addWidgetAnimation(const std::string& state, WidgetAnimFn fn);
    static void clearWidgetAnimations();

    // While a sprite painter runs: the state of the button whose face it draws, if it draws one, so a
    // painter can show hover, press and disabled in its own way instead of a flat tint.
    static std::optional<ButtonState> drawingButtonState();
};

}  // namespace zb
