/*
 * Sends keyboard, pad, stick and finger events through SdlInput and checks both ways they come
 * out: as engine keys held down, read back with held(), and as on-screen buttons pressed, whose
 * names pile up in clicks in the order they fire. Most tests build the events by hand and pass
 * them straight to handle(); the plug-in test takes them from SDL's own queue through a virtual
 * controller. The default bindings must be in place before events arrive, since the expected keys
 * and buttons follow from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/InputBindings.h"
#include "platform/render/SdlInput.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiInput.h"
#include "support/TestEngine.h"
#include "ui/ControlSettings.h"

using namespace zb;

namespace {

// The game's default mapping over SDL events made by hand: no window or device needed.
class SdlInputTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputBindings::get().setDefaults(ControlSettings::defaultBindings());
        input = std::make_unique<SdlInput>(nullptr);
        // The stick is tied to actions rather than to engine keys, so it ends up holding the same
        // keys as the keyboard and the d-pad.
        input->stickLeftAction = ControlSettings::kMoveLeft;
        input->stickRightAction = ControlSettings::kMoveRight;
        input->stickUpAction = ControlSettings::kJump;
        canvas = &UiBuilder::canvas("Canvas");
    }
    void TearDown() override {
        // The input goes before the engine is torn down; left to the fixture's destructor it would
        // outlive it.
        input.reset();
        EngineTest::TearDown();
    }
    // The event's repeat field stays 0, so two downs in a row look like two fresh presses and
    // SdlInput has to know by itself that the key is already down.
    void key(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        input->handle(e);
    }
    // Buttons and axes default to the same pad id, so a test that mixes them is playing one
    // device.
    void padButton(int button, bool down, SDL_JoystickID pad = 7) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = pad;
        e.cbutton.button = static_cast<Uint8>(button);
        input->handle(e);
    }
    void axis(int which, float value, SDL_JoystickID pad = 7) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = pad;
        e.caxis.axis = static_cast<Uint8>(which);
        // Maps -1..1 onto SDL's signed 16-bit range: -0.6 becomes -19660. Keep values within
        // -1..1, as a larger one would not fit in Sint16.
        e.caxis.value = static_cast<Sint16>(value * 32767.0f);
        input->handle(e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, so callers can write 1280 x 720
        // canvas units: (550, 50) is sent as about (0.43, 0.07).
        e.tfinger.x = x / 1280.0f;
        e.tfinger.y = y / 720.0f;
        input->handle(e);
    }
    Button& counted(const std::string& name, float x = 0.0f) {
        // The lambda keeps its own copy of the name, because the caller's string may be a
        // temporary that is gone by the time of the click.
        return UiBuilder::button(*canvas, name, UiPlace::at(x, 0, 100, 100), name, [this, name] { clicks.push_back(name); });
    }
    bool held(Key k) { return engine->input().key(k); }

    std::unique_ptr<SdlInput> input;
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(SdlInputTest, EitherKeyOfAnActionHoldsItsEngineKeyUntilBothAreUp) {
    key(SDLK_a, true);
    key(SDLK_LEFT, true);
    EXPECT_TRUE(held(Key::Left));
    key(SDLK_a, false);
    EXPECT_TRUE(held(Key::Left)) << "the arrow is still down";
    key(SDLK_LEFT, false);
    EXPECT_FALSE(held(Key::Left));
    // Unclaimed keys reach the engine as themselves; so do claimed ones the game reads nothing for.
    key(SDLK_BACKSPACE, true);
    EXPECT_TRUE(held(Key::Backspace));
    key(SDLK_BACKSPACE, false);
    EXPECT_FALSE(held(Key::Backspace));
}

TEST_F(SdlInputTest, ARemappedAttackKeyReplacesTheOldOne) {
    counted("BtnDash");
    InputBindings::get().beginCapture(ControlSettings::kAttack);
    key(SDLK_k, true);  // dash's second key: dash keeps C
    key(SDLK_k, false);
    EXPECT_FALSE(held(Key::K)) << "the captured key does nothing else";
    // K takes the first place, which was V's, while J stays as the second key.
    EXPECT_EQ(prefs().getString(InputBindings::keysPrefKey("attack")), "[\"K\",\"J\"]");
    key(SDLK_k, true);
    // The attack is still read as engine key V whatever physical key is bound to it, so pressing K
    // raises V.
    EXPECT_TRUE(held(Key::V));
    key(SDLK_k, false);
    key(SDLK_v, true);
    // Letting the freed key through as itself, as Backspace is in the test above, would make it
    // attack again.
    EXPECT_FALSE(held(Key::V)) << "V is no longer the attack key";
    key(SDLK_v, false);
    key(SDLK_c, true);
    // One click, from C alone: the presses of K since the capture no longer dash.
    EXPECT_EQ(clicks, (std::vector<std::string>{"BtnDash"}));
}

TEST_F(SdlInputTest, SkillAndPauseKeysPressTheirOnScreenButtonsOncePerPress) {
    counted("BtnSkill1");
    Button& resume = counted("BtnResume");
    counted("BtnPause");
    // BtnPause stays active throughout, so the later P press also shows that a visible BtnResume
    // is preferred to it.
    resume.gameObject().setActive(false);
    key(SDLK_1, true);
    key(SDLK_1, true);  // a repeat from a held key
    key(SDLK_1, false);
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, false);
    resume.gameObject().setActive(true);  // the pause popup is open: the same key resumes
    key(SDLK_p, true);
    key(SDLK_p, false);
    EXPECT_EQ(clicks, (std::vector<std::string>{"BtnSkill1", "BtnPause", "BtnResume"}));
    // A button that is not shown is not pressed.
    counted("BtnPet").gameObject().setActive(false);
    key(SDLK_q, true);
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(SdlInputTest, PadButtonsTriggersAndTheStickDriveTheActions) {
    counted("BtnSkill3");
    padButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(held(Key::Up));
    padButton(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(held(Key::Up));

    // A trigger presses once past half travel and again only after it was let go.
    for (float v : {0.2f, 0.6f, 0.45f, 0.9f, 0.1f, 0.7f}) axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, v);
    // Step by step: 0.2 does nothing, 0.6 presses, 0.45 and 0.9 count as the same pull, 0.1 lets
    // go and 0.7 presses again, which makes two.
    EXPECT_EQ(clicks, (std::vector<std::string>{"BtnSkill3", "BtnSkill3"}));

    // The stick walks with some give around the threshold, and the d-pad walks too.
    const struct {
        float x;
        bool left;
        bool right;
    } stick[] = {{-0.3f, false, false}, {-0.6f, true, false}, {-0.4f, true, false},
                 {-0.2f, false, false}, {0.8f, false, true},  {0.0f, false, false}};
    // The order of the rows matters, as each starts from the state the last one left: -0.4 still
    // walks only because -0.6 started it, while -0.3 from rest does not.
    for (const auto& s : stick) {
        SCOPED_TRACE(s.x);
        axis(SDL_CONTROLLER_AXIS_LEFTX, s.x);
        EXPECT_EQ(held(Key::Left), s.left);
        EXPECT_EQ(held(Key::Right), s.right);
    }
    padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
    padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_TRUE(held(Key::Right)) << "the stick still holds it";
    // No event brings the stick back from 0.9, so the release has to drop what it holds without
    // one.
    input->releaseAll();
    EXPECT_FALSE(held(Key::Right));
}

TEST_F(SdlInputTest, ASecondFingerPressesItsOwnButtonWhileTheFirstHoldsAnother) {
    std::vector<std::string> events;
    auto watch = [&](Button& b) {
        auto& pe = b.gameObject().addComponent<PointerEvents>();
        const std::string n = b.gameObject().name;
        pe.down.subscribe([&events, n](const PointerEventData&) { events.push_back(n + ".down"); });
        pe.up.subscribe([&events, n](const PointerEventData&) { events.push_back(n + ".up"); });
    };
    watch(counted("Pad", 0));
    // Spans x 500 to 600, so a finger at (550, 50) lands on its centre and well clear of the pad
    // at 0 to 100.
    watch(counted("Attack", 500));
    finger(SDL_FINGERDOWN, 1, 50, 50);
    finger(SDL_FINGERDOWN, 2, 550, 50);
    finger(SDL_FINGERUP, 2, 550, 50);
    finger(SDL_FINGERDOWN, 3, 550, 50);
    EXPECT_TRUE(UiInput::find()->isPointerDown()) << "the first finger still holds the pad";
    finger(SDL_FINGERUP, 1, 50, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"Pad.down", "Attack.down", "Attack.up", "Attack.down", "Pad.up"}));
    // Clicks come on lifting, so Attack is first although Pad was touched first; finger 3 is still
    // down and has added none.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Attack", "Pad"}));
    // Focus lost with a finger down: it is let go.
    input->releaseAll();
    EXPECT_EQ(events.back(), "Attack.up");
}

TEST_F(SdlInputTest, AControllerPluggedInWhileRunningPlaysAndLetsGoWhenPulledOut) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) GTEST_SKIP() << "no virtual controllers here: " << SDL_GetError();
    auto pump = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input->handle(e);
    };
    std::vector<bool> arrivals;
    input->controllerChanged.subscribe([&](bool added) { arrivals.push_back(added); });
    // Delivers the device-added event, on which the input opens the controller; the subscription
    // above has to exist by then to record the arrival.
    pump();
    ASSERT_EQ(input->controllerCount(), 1);
    // SDL finds only opened controllers by instance id, so a non-null result shows that the input
    // opened this one.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr);
    SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // About -0.92 of full travel, well past the point where the stick starts walking.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    pump();
    EXPECT_TRUE(held(Key::Up));
    EXPECT_TRUE(held(Key::Left));
    // Pulled out mid-jump and mid-walk: nothing stays held.
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(input->controllerCount(), 0);
    EXPECT_FALSE(held(Key::Up));
    EXPECT_FALSE(held(Key::Left));
    EXPECT_EQ(arrivals, (std::vector<bool>{true, false}));
}

TEST_F(SdlInputTest, InMenusThePadsAConfirmsBGoesBackAndTheDPadMoves) {
    struct Case {
        int button;
        Key key;
    };
    for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_A, Key::Enter}, Case{SDL_CONTROLLER_BUTTON_B, Key::Backspace},
                          Case{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up}, Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
                          Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                          Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}}) {
        SCOPED_TRACE(c.button);
        padButton(c.button, true);
        EXPECT_TRUE(held(c.key));
        // Let go before the next case, so no key is found held because of an earlier button.
        padButton(c.button, false);
        EXPECT_FALSE(held(c.key));
    }
    // A is still the fight's jump, held with it.
    padButton(SDL_CONTROLLER_BUTTON_A, true);
    // One button holds two engine keys at once, Up for the jump and Enter for menus, and the
    // release below must drop both.
    EXPECT_TRUE(held(Key::Up));
    EXPECT_TRUE(held(Key::Enter));
    input->releaseAll();
    EXPECT_FALSE(held(Key::Enter));
    EXPECT_FALSE(held(Key::Up));
}
