#pragma once
#include <SDL.h>

#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"

namespace zb {

class LocalAdService;
class Painter;
class SdlWindow;
struct HouseAdScreen;

// The offline house ad on the desktop: a card over the whole canvas while the ad service has an ad up
// (headline, advertiser, "AD" or "VIDEO", the seconds left with a progress bar and a close button),
// and the player's input while it is there. Every press, key and pad button goes to the ad, none to
// the game below: the X, Escape, Backspace or the pad's B close it, a press anywhere else on the card
// is a tap on the ad.
class HouseAdOverlay {
public:
    static constexpr const char* kNoRewardWarning = "Close now and you get no reward";
    // The card's two flat colours: behind it, and the card itself (what a test of the frame looks for).
    static constexpr Color kBackdrop = Color::rgba(0.05f, 0.04f, 0.10f);
    static constexpr Color kCard = Color::rgba(0.17f, 0.14f, 0.31f);

    // `window` (may be null) converts pointer and touch positions to canvas units.
    explicit HouseAdOverlay(SdlWindow* window) : window_(window) {}

    // The offline service when it is the installed one and has an ad on screen, else null.
    static LocalAdService* showing();

    // Draws the card over whatever is on the canvas when an ad is up.
    static void draw(Painter& painter);
    static void draw(Painter& painter, const HouseAdScreen& screen);

    // Where the close button sits (and takes presses), in canvas units.
    static Rect closeButton();

    // Takes one event while an ad is up; true when the event was the ad's (the game must not see it).
    bool handle(const SDL_Event& e);

private:
    void press(LocalAdService& ads, Vec2 canvasPoint);
    Vec2 toCanvas(float x, float y) const;

    SdlWindow* window_;
    // A mouse press the ad took: its release is the ad's too, even when the ad went with the press.
    bool mouseTaken_ = false;
};

}  // namespace zb
