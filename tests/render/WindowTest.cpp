#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/WindowRun.h"
#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/HouseAdOverlay.h"
#include "platform/render/SdlWindow.h"
#include "platform/services/AdService.h"
#include "platform/services/LocalAdService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// The whole game in a real window, played with the pointer events a player's mouse makes. Runs on
// the X display when there is one, else on SDL's offscreen driver; skipped when neither works.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const char* display = std::getenv("DISPLAY");
        if ((!display || !*display) && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        zbtest::resetGlobals();
        std::string error;
        auto options = parseAppOptions({"--data-dir", dir.path().string(), "--windowed", "--seed", "3"}, error);
        ASSERT_TRUE(options) << error;
        game = WindowGame::open(*options, error);
        if (!game) GTEST_SKIP() << "no window here: " << error;
        // One step a drawn frame: what the test sees does not hang on the machine's speed.
        game->setFixedSteps(1);
    }
    void TearDown() override {
        game.reset();
        zbtest::resetGlobals();
    }

    std::string scene() { return game->engine().scenes().activeScene().name(); }

    bool runUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            game->frame();
        }
        return done();
    }

    // "EnterYourName/Panel/BtnOk": the first shown object of the first name, then its children.
    zb::GameObject* find(const std::string& path) {
        std::stringstream parts(path);
        std::string part;
        std::getline(parts, part, '/');
        zb::GameObject* obj = nullptr;
        for (const auto& o : game->engine().scenes().allObjects()) {
            if (o->name == part && o->activeInHierarchy()) {
                obj = o.get();
                break;
            }
        }
        while (obj && std::getline(parts, part, '/')) obj = obj->findChild(part);
        return obj && obj->activeInHierarchy() ? obj : nullptr;
    }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // A left click at the middle of the widget, in window pixels, as the mouse would send it.
    void click(const std::string& path) {
        zb::GameObject* obj = find(path);
        ASSERT_NE(obj, nullptr) << path << " is not on screen";
        auto* rect = obj->getComponent<zb::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        clickAt(rect->worldRect().center());
    }

    // A left click at a point of the canvas.
    void clickAt(zb::Vec2 canvasPoint) {
        const zb::Vec2 at = game->window().canvasToWindow(canvasPoint.x, canvasPoint.y);
        const Uint32 window = game->window().windowId();
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window;
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = static_cast<int>(at.y);
        push(e);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            e = SDL_Event{};
            e.type = type;
            e.button.windowID = window;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
            push(e);
        }
        game->frame();
    }

    // A key pressed and let go between two frames.
    void key(SDL_Keycode code) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = game->window().windowId();
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = code;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
            push(e);
        }
        game->frame();
    }

    void type(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = game->window().windowId();
        SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
        push(e);
        game->frame();
    }

    // Draws a frame and checks its picture is a picture: many colours, none of them nearly everywhere.
    void expectDrawn(const std::string& what) {
        SDL_Surface* shot = nullptr;
        std::string error;
        game->frame([&] { shot = game->window().readPixels(error); });
        ASSERT_NE(shot, nullptr) << error;
        if (const char* keep = std::getenv("ZB_WINDOW_TEST_SHOTS")) {
            const std::string file = std::string(keep) + "/" + what + ".png";
            game->window().savePng(file, error);
        }
        std::set<Uint32> colours;
        std::map<Uint32, int> counts;
        int samples = 0;
        auto* pixels = static_cast<const Uint8*>(shot->pixels);
        for (int y = 0; y < shot->h; y += 7) {
            for (int x = 0; x < shot->w; x += 7) {
                Uint32 p;
                std::memcpy(&p, pixels + y * shot->pitch + x * 4, 4);
                colours.insert(p);
                ++counts[p];
                ++samples;
            }
        }
        int most = 0;
        for (const auto& [p, n] : counts) most = std::max(most, n);
        SDL_FreeSurface(shot);
        EXPECT_GE(colours.size(), 16u) << what << " looks blank";
        EXPECT_LT(most, samples * 9 / 10) << what << " is one colour nearly everywhere";
    }

    // Whether the frame drawn next shows that colour at a point of the canvas.
    bool colourAt(zb::Vec2 canvasPoint, zb::Color expected) {
        SDL_Surface* shot = nullptr;
        std::string error;
        game->frame([&] { shot = game->window().readPixels(error); });
        if (!shot) {
            ADD_FAILURE() << error;
            return false;
        }
        if (const char* keep = std::getenv("ZB_WINDOW_TEST_SHOTS")) {
            SDL_SaveBMP(shot, (std::string(keep) + "/house-ad.bmp").c_str());
        }
        const zb::Vec2 at = game->window().canvasToWindow(canvasPoint.x, canvasPoint.y);
        const auto* px = static_cast<const Uint8*>(shot->pixels) + static_cast<int>(at.y) * shot->pitch +
                         static_cast<int>(at.x) * 4;
        const float want[3] = {expected.r, expected.g, expected.b};
        bool same = true;
        for (int i = 0; i < 3; ++i) same = same && std::abs(px[i] - static_cast<int>(want[i] * 255.0f + 0.5f)) <= 2;
        SDL_FreeSurface(shot);
        return same;
    }

    // A rewarded video through the ad service, as the game asks for one, and what its callback heard.
    struct VideoOutcome {
        int calls = 0;
        bool completed = false;
    };
    std::shared_ptr<VideoOutcome> showVideo(double seconds) {
        auto& ads = zb::AdService::installLocal();
        ads.rewardedVideoSeconds = seconds;
        auto outcome = std::make_shared<VideoOutcome>();
        ads.showRewardedVideo([outcome](bool completed, const std::string&) {
            ++outcome->calls;
            outcome->completed = completed;
        });
        return outcome;
    }
    static const zb::HouseAdScreen& adScreen() {
        return dynamic_cast<zb::LocalAdService&>(zb::AdService::current()).screen();
    }

    zbtest::TempDir dir;
    std::unique_ptr<WindowGame> game;
};

}  // namespace

TEST_F(WindowTest, ClicksThroughTheHeroChoiceTheStoryMapAndThePrePlayIntoTheFirstLevel) {
    ASSERT_EQ(scene(), "SelectCharacter");
    ASSERT_TRUE(runUntil([&] { return find("BtnSelectBrakkon") != nullptr; }, 30));
    expectDrawn("1-hero-choice");

    click("BtnSelectBrakkon");
    click("BrakkonButtons/BtnPlay");
    ASSERT_TRUE(runUntil([&] { return scene() == "MainMenu" && find("EnterYourName"); }, 600)) << scene();
    expectDrawn("2-name-entry");

    // The name comes in as typed text, the way a keyboard delivers it, over the proposed guest name.
    click("EnterYourName/Panel/InputField");
    for (int i = 0; i < 24; ++i) key(SDLK_BACKSPACE);
    type("Zed");
    click("EnterYourName/Panel/BtnOk");
    ASSERT_NE(DataHolder::Instance(), nullptr);
    EXPECT_EQ(DataHolder::Instance()->playerData->name, "Zed");

    click("BtnStoryMap");
    ASSERT_TRUE(runUntil([&] { return find("Level1-1") != nullptr; }, 60));
    expectDrawn("3-story-map");
    click("Level1-1");
    ASSERT_TRUE(runUntil([&] { return find("PrePlay") != nullptr; }, 60));
    expectDrawn("4-pre-play");
    click("BtnPlayLevel");

    ASSERT_TRUE(runUntil(
        [&] { return scene() == "GamePlay" && game->engine().scenes().findObjectOfType<GameManager>(); }, 900))
        << scene();
    // Into the fight: the hero is on the field and the clock runs.
    game->setFixedSteps(1);
    runUntil([] { return false; }, 180);
    expectDrawn("5-level-1-1");
    EXPECT_GT(game->framesDrawn(), 200);
}

// A whole first play with the keyboard only, no pointer: hero choice, name, the guided first fight,
// level 1-1 played by AUTO (its key), the victory screen and home.
TEST_F(WindowTest, AWholeFirstPlayWithKeysOnly) {
    ASSERT_TRUE(runUntil([&] { return find("BtnSelectBrakkon") != nullptr; }, 30));
    key(SDLK_RIGHT);
    ASSERT_NE(find("PrincessDarkButtons"), nullptr);
    key(SDLK_LEFT);
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntil([&] { return scene() == "MainMenu" && find("EnterYourName"); }, 600)) << scene();

    // The offered guest name is selected: what is typed replaces it.
    type("Kay");
    key(SDLK_RETURN);
    ASSERT_EQ(find("EnterYourName"), nullptr);
    EXPECT_EQ(DataHolder::Instance()->playerData->name, "Kay");

    // Home: Enter opens the story map; the cursor stands on the level to play, Enter opens its
    // pre-play panel, Enter plays.
    runUntil([] { return false; }, 10);
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntil([&] { return find("Level1-1") != nullptr; }, 60));
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntil([&] { return find("PrePlay") != nullptr; }, 60));
    key(SDLK_RETURN);
    auto inLevel = [&] {
        return scene() == "GamePlay" && game->engine().scenes().findObjectOfType<GameManager>() && !find("LoadFake");
    };
    ASSERT_TRUE(runUntil(inLevel, 900)) << scene();

    // The guided first fight: NEXT through its panels, then "Are you ready?".
    ASSERT_TRUE(runUntil([&] { return find("TutorialGroup/Message/BtnContinue") != nullptr; }, 300));
    for (int i = 0; i < 8 && !find("NotificationPopup"); ++i) {
        key(SDLK_RETURN);
        runUntil([] { return false; }, 5);
    }
    ASSERT_TRUE(runUntil([&] { return find("NotificationPopup") != nullptr; }, 60));
    runUntil([] { return false; }, 20);
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntil([&] { return find("TutorialGroup") == nullptr && find("NotificationPopup") == nullptr; }, 120));

    // AUTO by its key; the fight runs sixteen steps a drawn frame to keep the test short.
    auto* bot = game->engine().scenes().findObjectOfType<AutoPlayer>();
    ASSERT_NE(bot, nullptr);
    if (!bot->enabled()) key(SDLK_TAB);
    ASSERT_TRUE(bot->enabled());
    game->setFixedSteps(16);
    // Cleared, it says the real fight starts now: Enter, and 1-1 loads for real.
    auto noticeSays = [&](const std::string& part) {
        zb::GameObject* text = find("NotificationPopup/Panel/TxtContent");
        return text && text->getComponent<zb::Text>()->text().find(part) != std::string::npos;
    };
    ASSERT_TRUE(runUntil([&] { return noticeSays("real fight"); }, 600));
    game->setFixedSteps(1);
    runUntil([] { return false; }, 20);
    key(SDLK_RETURN);
    ASSERT_TRUE(runUntil([&] { return find("LoadFake") != nullptr; }, 60));
    ASSERT_TRUE(runUntil(inLevel, 900));
    runUntil([] { return false; }, 10);
    bot = game->engine().scenes().findObjectOfType<AutoPlayer>();
    ASSERT_NE(bot, nullptr);
    if (!bot->enabled()) key(SDLK_TAB);
    ASSERT_TRUE(bot->enabled());

    game->setFixedSteps(16);
    const bool over = runUntil(
        [&] { return GameResult::ins && GameResult::ins->popup && GameResult::ins->popup->activeInHierarchy() &&
                     GameResult::ins->can_click; },
        600);
    ASSERT_TRUE(over);
    game->setFixedSteps(1);
    ASSERT_NE(find("GroupWin"), nullptr) << "AUTO won 1-1";
    expectDrawn("6-victory-by-keys");
    // A first level gained may put its popup over the result: Enter closes it first.
    for (int i = 0; i < 3 && find("LevelUpPopup/Group"); ++i) {
        key(SDLK_RETURN);
        runUntil([] { return false; }, 30);
    }
    // The star rules of a first result come next: Enter shows each line and then puts them away.
    for (int i = 0; i < 4 && find("PanelTutorial"); ++i) {
        key(SDLK_RETURN);
        runUntil([] { return false; }, 10);
    }
    ASSERT_EQ(find("PanelTutorial"), nullptr) << "the star rules stayed up";
    ASSERT_EQ(scene(), "GamePlay") << "Enter on the star rules must not press the result's buttons";
    key(SDLK_BACKSPACE);
    ASSERT_TRUE(runUntil([&] { return scene() == "MainMenu" && !find("LoadFake"); }, 900)) << scene();
}

TEST_F(WindowTest, LosingFocusStopsTheGameClockAndFocusBringsItBack) {
    ASSERT_TRUE(runUntil([&] { return find("BtnSelectBrakkon") != nullptr; }, 30));
    // The window system's own focus events for the new window come first.
    runUntil([] { return false; }, 30);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = game->window().windowId();
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    game->frame();
    const double frozen = game->engine().time().now();
    runUntil([] { return false; }, 10);
    EXPECT_EQ(game->engine().time().now(), frozen);
    EXPECT_FALSE(game->loop().shown());
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(e);
    runUntil([] { return false; }, 10);
    EXPECT_GT(game->engine().time().now(), frozen);
}

TEST_F(WindowTest, AResizedWindowLetterboxesTheCanvasAndClicksLandWhereThePlayerPoints) {
    ASSERT_TRUE(runUntil([&] { return find("BtnSelectPrincessDark") != nullptr; }, 30));
    // Wider than 16:9: bars left and right, the canvas a little smaller than the window is tall.
    SDL_SetWindowSize(game->window().sdlWindow(), 1600, 700);
    runUntil([] { return false; }, 3);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(game->window().sdlWindow(), &w, &h);
    if (w != 1600 || h != 700) GTEST_SKIP() << "this video driver keeps the window at " << w << " x " << h;
    const zb::Vec2 corner = game->window().canvasToWindow(0, 0);
    EXPECT_GT(corner.x, 100.0f) << "no bar on the left";
    EXPECT_NEAR(corner.y, 0.0f, 1.0f);
    const zb::Vec2 back = game->window().windowToCanvas(800, 350);
    EXPECT_NEAR(back.x, 640.0f, 2.0f);
    EXPECT_NEAR(back.y, 360.0f, 2.0f);
    click("BtnSelectPrincessDark");
    EXPECT_NE(find("PrincessDark"), nullptr) << "the click missed the button";
    EXPECT_EQ(find("Brakkon"), nullptr);
}

TEST_F(WindowTest, AVideoCoversTheWindowKeepsThePressesFromTheGameAndItsCloseButtonPaysNothing) {
    ASSERT_TRUE(runUntil([&] { return find("BtnSelectPrincessDark") != nullptr; }, 30));
    const zb::Vec2 heroButton =
        find("BtnSelectPrincessDark")->getComponent<zb::RectTransform>()->worldRect().center();
    auto outcome = showVideo(30.0);
    game->frame();
    ASSERT_TRUE(adScreen().visible);
    EXPECT_TRUE(colourAt({20, 20}, zb::HouseAdOverlay::kBackdrop)) << "nothing over the game";
    EXPECT_TRUE(colourAt({240, 420}, zb::HouseAdOverlay::kCard)) << "no card";
    expectDrawn("house-ad-video");

    // A press on the card is the ad's: the hero button under it does not hear it.
    clickAt(heroButton);
    EXPECT_EQ(find("PrincessDark"), nullptr) << "the press went through the ad";
    EXPECT_TRUE(adScreen().visible);

    clickAt(zb::HouseAdOverlay::closeButton().center());
    ASSERT_TRUE(runUntil([&] { return outcome->calls > 0; }, 5));
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_FALSE(outcome->completed);
    EXPECT_FALSE(adScreen().visible);
    // The card is gone and the game takes the pointer again.
    click("BtnSelectPrincessDark");
    EXPECT_NE(find("PrincessDark"), nullptr);
}

TEST_F(WindowTest, AVideoLeftToRunToItsEndPays) {
    ASSERT_TRUE(runUntil([&] { return find("BtnSelectBrakkon") != nullptr; }, 30));
    auto outcome = showVideo(0.5);
    ASSERT_TRUE(runUntil([&] { return outcome->calls > 0; }, 120));
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_TRUE(outcome->completed);
    EXPECT_FALSE(adScreen().visible);
}

// The whole desktop run as the command line starts it, for a second of drawn frames: the pick that
// --hero makes before the hero choice's first frame must stand.
TEST(WindowRunTest, HeroOnTheCommandLinePicksThatHeroInTheWindow) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    zbtest::TempDir dir;
    for (int hero : {1, 0}) {
        SCOPED_TRACE(hero);
        std::string error;
        const auto options = parseAppOptions({"--data-dir", dir.path().string(), "--windowed", "--seed", "3", "--hero",
                                              std::to_string(hero), "--frames", "60"},
                                             error);
        ASSERT_TRUE(options) << error;
        zbtest::resetGlobals();
        testing::internal::CaptureStderr();
        const int code = runWindow(*options);
        const std::string err = testing::internal::GetCapturedStderr();
        if (code == 1 && err.find("try --headless") != std::string::npos) GTEST_SKIP() << "no window here: " << err;
        ASSERT_EQ(code, 0) << err;
        EXPECT_EQ(GameSave::numHero, hero);
    }
    zbtest::resetGlobals();
}
