/*
 * Feeds hand-made SDL events to a house-ad overlay while a rewarded ad is up, and checks for each
 * whether the overlay took it and whether the ad then reported an unfinished view. The overlay is
 * not handed the ad: both sides meet through the installed ad service, so each case installs one
 * and shows an ad before its event is handled.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/HouseAdOverlay.h"
#include "platform/services/AdService.h"
#include "platform/services/LocalAdService.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

// The ad's share of the input over SDL events made by hand: no window needed.
class HouseAdOverlayTest : public zbtest::EngineTest {
protected:
    static SDL_Event keyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        return e;
    }
    static SDL_Event of(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
    HouseAdOverlay overlay{nullptr};
};

}  // namespace

TEST_F(HouseAdOverlayTest, WhileAnAdIsUpEveryInputIsItsAndOnlyTheCloseKeysCloseIt) {
    struct Case {
        const char* what;
        SDL_Event event;
        bool taken;
        bool closes;
    };
    SDL_Event padB = of(SDL_CONTROLLERBUTTONDOWN);
    padB.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    const Case cases[] = {
        {"escape", keyDown(SDLK_ESCAPE), true, true},
        {"backspace", keyDown(SDLK_BACKSPACE), true, true},
        {"pad B", padB, true, true},
        {"a game key", keyDown(SDLK_v), true, false},
        {"enter", keyDown(SDLK_RETURN), true, false},
        {"a key let go", of(SDL_KEYUP), true, false},
        {"typed text", of(SDL_TEXTINPUT), true, false},
        {"the pointer moving", of(SDL_MOUSEMOTION), true, false},
        {"full screen", keyDown(SDLK_F11), false, false},
        {"a controller plugged in", of(SDL_CONTROLLERDEVICEADDED), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalAdService& ads = AdService::installLocal();
        bool heard = false;
        // Starts out true so that the check for a closed ad passes only if the callback itself
        // reported false.
        bool completed = true;
        ads.showRewardedVideo([&](bool done, const std::string&) {
            heard = true;
            completed = done;
        });
        EXPECT_EQ(overlay.handle(c.event), c.taken);
        // The callback is looked for after a whole engine step, so the overlay need not report the
        // close from inside handle().
        engine->step();
        EXPECT_EQ(heard, c.closes);
        if (c.closes) {
            EXPECT_FALSE(completed);
        }
    }
    // With no ad up nothing is the ad's.
    AdService::installLocal();
    // Escape closes the ad in the table above; here the same key must be left for the game.
    EXPECT_FALSE(overlay.handle(keyDown(SDLK_ESCAPE)));
    EXPECT_FALSE(overlay.handle(of(SDL_MOUSEBUTTONDOWN)));
}
