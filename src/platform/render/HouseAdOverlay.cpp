/*
 * Shows the local ad service's current advert over the whole canvas and takes the input meant for
 * the game while it is up. Drawing and input both ask showing() first, so the overlay does nothing
 * when another service is current or no advert is visible. The advert's state stays in the
 * service: drawing only reads it, and input changes it through close() and click(). The one thing
 * remembered between events here is whether a mouse press was taken, so that its release can be
 * taken too.
 */
#include "platform/render/HouseAdOverlay.h"

#include <algorithm>
#include <string>

#include "platform/render/Painter.h"
#include "platform/render/SdlWindow.h"
#include "platform/services/AdService.h"
#include "platform/services/LocalAdService.h"

namespace zb {

namespace {

constexpr float kCanvasW = 1280.0f;
constexpr float kCanvasH = 720.0f;
constexpr Rect kCardRect{190.0f, 100.0f, 900.0f, 520.0f};
// The centre is (1042, 148), level with the dial. The square is also the hit area, a little larger
// than the 52 pixel disc drawn in it, so its corners close the advert too.
constexpr Rect kClose{1010.0f, 116.0f, 64.0f, 64.0f};
constexpr Rect kBar{250.0f, 470.0f, 780.0f, 20.0f};
constexpr PointF kDial{950.0f, 148.0f};
constexpr float kDialRadius = 26.0f;

constexpr Color kGold = Color::rgba(1.0f, 0.82f, 0.25f);
constexpr Color kInk = Color::rgba(0.10f, 0.08f, 0.16f);
constexpr Color kQuiet = Color::rgba(0.72f, 0.74f, 0.85f);
constexpr Color kWarning = Color::rgba(1.0f, 0.45f, 0.50f);
constexpr Color kBarBack = Color::rgba(0.06f, 0.05f, 0.10f);
constexpr Color kGlow = Color::rgba(1.0f, 0.82f, 0.25f, 0.10f);

// Share of the advert already run, from 0 to 1: 6 seconds of 15 give 0.4. A length of zero or less
// counts as finished, which also avoids dividing by zero.
float shownFraction(const HouseAdScreen& s) {
    if (s.length <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp(s.elapsed / s.length, 0.0, 1.0));
}

void drawCloseButton(Painter& p) {
    const Vec2 c = kClose.center();
    p.circle(c.x, c.y, 26.0f, kInk);
    p.ring(c.x, c.y, 26.0f, 3.0f, Color::white());
    constexpr float arm = 10.0f;
    p.line({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, 4.0f, Color::white());
    p.line({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, 4.0f, Color::white());
}

// The seconds left in a dial that empties as the ad runs.
void drawDial(Painter& p, const HouseAdScreen& s) {
    p.circle(kDial.x, kDial.y, kDialRadius, kBarBack);
    // At 0.4 run, the wedge sweeps 216 degrees. The smaller disc drawn next covers its middle and
    // leaves a ring 6 pixels wide around the number.
    p.pie(kDial.x, kDial.y, kDialRadius, 0.0f, 360.0f * (1.0f - shownFraction(s)), kGold.withAlpha(0.55f));
    p.circle(kDial.x, kDial.y, kDialRadius - 6.0f, kInk);
    p.textCentered(std::to_string(s.secondsLeft()), kDial.x, kDial.y, 24, Color::white());
}

}  // namespace

// The cast gives null when the current service is of another type, so callers have a single
// pointer to test.
LocalAdService* HouseAdOverlay::showing() {
    auto* local = dynamic_cast<LocalAdService*>(&AdService::current());
    return local && local->screen().visible ? local : nullptr;
}

Rect HouseAdOverlay::closeButton() { return kClose; }

void HouseAdOverlay::draw(Painter& painter) {
    if (LocalAdService* ads = showing()) draw(painter, ads->screen());
}

void HouseAdOverlay::draw(Painter& p, const HouseAdScreen& s) {
    const bool video = s.kind == AdKind::RewardedVideo;
    p.rect(0.0f, 0.0f, kCanvasW, kCanvasH, kBackdrop);
    p.roundRect(kCardRect.x, kCardRect.y, kCardRect.w, kCardRect.h, 24.0f, kCard);

    // Rays behind the headline, so the card reads as an ad and not as one of the game's panels.
    const PointF centre{640.0f, 300.0f};
    // Twelve wedges of 12 degrees start 30 degrees apart, leaving gaps of 18. The card-coloured
    // disc that follows hides their inner 100 pixels, so the rays show only between radius 100 and
    // 170.
    for (int i = 0; i < 12; ++i) p.pie(centre.x, centre.y, 170.0f, static_cast<float>(i) * 30.0f, 12.0f, kGlow);
    p.circle(centre.x, centre.y, 100.0f, kCard);

    const char* tag = video ? "VIDEO" : "AD";
    const PointF tagSize = p.measure(tag, 24);
    // The tag grows with its text, with 18 pixels of padding at either side; a radius of half the
    // height rounds its ends fully.
    p.roundRect(kCardRect.x + 32.0f, kCardRect.y + 28.0f, tagSize.x + 36.0f, 44.0f, 22.0f, kGold);
    p.textCentered(tag, kCardRect.x + 32.0f + (tagSize.x + 36.0f) * 0.5f, kCardRect.y + 50.0f, 24, kInk);

    drawDial(p, s);
    drawCloseButton(p);

    p.textCentered(s.headline, centre.x, centre.y, 60, Color::white());
    p.textCentered(s.advertiser, centre.x, centre.y + 72.0f, 28, kQuiet);

    p.rect(kBar.x, kBar.y, kBar.w, kBar.h, kBarBack);
    // The bar fills while the dial empties, both from the same fraction: at 0.4 it is 312 of 780
    // pixels wide.
    p.rect(kBar.x, kBar.y, kBar.w * shownFraction(s), kBar.h, kGold);
    const std::string left = std::to_string(s.secondsLeft()) + " s";
    p.text(video ? "Reward in " + left : "Ends in " + left, kBar.x, kBar.bottom() + 10.0f, 24, Color::white());
    if (video) {
        p.textCentered(kNoRewardWarning, centre.x, kCardRect.bottom() - 56.0f, 26, kWarning);
    } else {
        p.textCentered("Close it whenever you like", centre.x, kCardRect.bottom() - 56.0f, 24, kQuiet);
    }
    const char* hint = "Esc: close";
    // Subtracting the measured width lines the hint's end up with the bar's right edge.
    p.text(hint, kBar.right() - p.measure(hint, 22).x, kBar.bottom() + 12.0f, 22, kQuiet);
}

// With no window attached, the position is taken to be in canvas pixels already.
Vec2 HouseAdOverlay::toCanvas(float x, float y) const {
    return window_ ? window_->windowToCanvas(x, y) : Vec2{x, y};
}

// Any point off the close button counts as a click on the advert, even on the dimmed area outside
// the card.
void HouseAdOverlay::press(LocalAdService& ads, Vec2 at) {
    if (kClose.contains(at)) {
        ads.close();
    } else {
        ads.click();
    }
}

bool HouseAdOverlay::handle(const SDL_Event& e) {
    // This comes before the showing() test because the press may have closed the advert: its
    // release must still be taken, or the game would get a release without a press.
    if (e.type == SDL_MOUSEBUTTONUP && e.button.which != SDL_TOUCH_MOUSEID && mouseTaken_) {
        if (e.button.button == SDL_BUTTON_LEFT) mouseTaken_ = false;
        return true;
    }
    LocalAdService* ads = showing();
    if (!ads) return false;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // the finger's own event comes too
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseTaken_ = true;
                press(*ads, toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            return true;
        case SDL_FINGERDOWN: {
            // SDL gives finger positions as fractions of the window, so without a window 0.5
            // across becomes 640.
            const Vec2 at = window_ ? window_->touchToCanvas(e.tfinger.x, e.tfinger.y)
                                    : Vec2{e.tfinger.x * kCanvasW, e.tfinger.y * kCanvasH};
            press(*ads, at);
            return true;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            // Full screen is the window's, not the game's: it still switches.
            if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) return false;
            // A held key's repeats are swallowed without closing, so a key already down when the
            // advert appears does not dismiss it.
            if (!e.key.repeat && (key == SDLK_ESCAPE || key == SDLK_BACKSPACE)) ads->close();
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B || e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) ads->close();
            return true;
        // These do nothing to the advert but are still taken, so the game underneath does not
        // react to them.
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: return true;
        default: return false;  // controllers coming and going, window events
    }
}

}  // namespace zb
