// Every screen of the game through the window's own input layer (SDL key events into SdlInput, as a
// player's keyboard sends them): each one a keyboard used to be stuck on answers Enter, Backspace or
// Escape, the name field takes a new name over the offered one, and the pause popup restarts and
// leaves a level on the level's own terms.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "level/GameResult.h"
#include "level/LevelUpPopup.h"
#include "level/PlayPrice.h"
#include "platform/core/AppExit.h"
#include "platform/device/DeviceClock.h"
#include "platform/core/Engine.h"
#include "platform/core/InputBindings.h"
#include "platform/core/Time.h"
#include "platform/render/SdlInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"
#include "ui/ControlSettings.h"
#include "ui/GiftPopup.h"
#include "ui/MenuKeys.h"
#include "ui/NotificationPopup.h"
#include "ui/TutorialGamePlay.h"

using namespace zb;

namespace {

class MenuKeysScenesTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->clock().pin(1798020000);
        InputBindings::get().setDefaults(ControlSettings::defaultBindings());
        input = std::make_unique<SdlInput>(nullptr);
        input->stickLeftAction = ControlSettings::kMoveLeft;
        input->stickRightAction = ControlSettings::kMoveRight;
        input->stickUpAction = ControlSettings::kJump;
        registerGameScenes(engine->scenes());
        engine->scenes().loadScene("SelectCharacter");
        engine->step();
        zbtest::finishMenuTours();
    }
    void TearDown() override {
        input.reset();
        EngineTest::TearDown();
    }
    void send(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        input->handle(e);
    }
    // A key pressed and let go, a frame each, as a player taps it.
    void tap(SDL_Keycode code) {
        send(code, true);
        engine->step();
        send(code, false);
        engine->step();
    }
    void type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
        input->handle(e);
        engine->step();
    }
    std::string scene() { return engine->scenes().activeScene().name(); }
    GameObject* find(const std::string& name) {
        for (auto& o : engine->scenes().allObjects()) {
            if (o->name == name) return o.get();
        }
        return nullptr;
    }
    bool shown(const std::string& name) {
        GameObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    bool until(const std::function<bool()>& done, int frames = 120) { return engine->runUntil(done, frames); }
    PlayerData& player() { return *DataHolder::Instance()->playerData; }

    // The hero choice's Enter, then the name entry's.
    void toMenu() {
        tap(SDLK_RETURN);
        ASSERT_TRUE(until([&] { return scene() == "MainMenu"; }));
        engine->step();
        if (shown("EnterYourName")) tap(SDLK_RETURN);
        ASSERT_FALSE(shown("EnterYourName"));
    }
    // A story level, the first-play fight when `firstPlay`.
    void toLevel(bool firstPlay) {
        toMenu();
        GameSave::setPrefsInt("theFirstGamePlay", firstPlay ? 0 : 1);
        GameConfig::numModeGame = 0;
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = 1;
        auto load = engine->scenes().loadSceneAsync("GamePlay");
        ASSERT_TRUE(load);
        ASSERT_TRUE(until([&] { return load->isDone; }, 60));
        engine->runFrames(5);
    }
    // The pause popup open and settled.
    void pause() {
        tap(SDLK_ESCAPE);
        ASSERT_TRUE(shown("PopupGamePause"));
        engine->runFrames(30);
    }

    std::unique_ptr<SdlInput> input;
};

}  // namespace

TEST_F(MenuKeysScenesTest, TheHeroChoiceAndTheNameEntryAreDoneWithKeys) {
    tap(SDLK_RIGHT);
    EXPECT_TRUE(shown("PrincessDarkButtons"));
    EXPECT_FALSE(shown("BrakkonButtons"));
    tap(SDLK_LEFT);
    ASSERT_TRUE(shown("BrakkonButtons"));
    // The frame shows what Enter presses: the chosen hero's PLAY.
    EXPECT_TRUE(find("BrakkonButtons")->findChild("BtnPlay")->findChild("FocusFrame"));
    tap(SDLK_RETURN);
    ASSERT_TRUE(until([&] { return scene() == "MainMenu"; }));
    engine->step();

    ASSERT_TRUE(shown("EnterYourName"));
    auto* field = find("EnterYourName")->findChild("Panel")->findChild("InputField")->getComponent<InputField>();
    const std::string offered = field->text();
    EXPECT_EQ(offered.rfind("Guest", 0), 0u);
    // Open and ready: the offered name is selected, so typing replaces it.
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(field->isSelected());
    // Letters are the name's, not the home screen's shortcuts (S opens survival).
    type("Syl");
    EXPECT_EQ(field->text(), "Syl");
    EXPECT_EQ(field->textComponent->text(), "Syl");
    EXPECT_FALSE(field->isSelected());
    EXPECT_FALSE(shown("SurvivalPopup"));
    tap(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "Sy");
    EXPECT_TRUE(shown("EnterYourName")) << "Backspace edits the name, it does not close the entry";
    tap(SDLK_RETURN);
    EXPECT_FALSE(shown("EnterYourName"));
    EXPECT_EQ(player().name, "Sy");
}

TEST_F(MenuKeysScenesTest, TheHomeScreensPanelsAndMessagesCloseWithKeys) {
    toMenu();
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* shownObject;
        SDL_Keycode key;
    };
    const Case cases[] = {
        {"notice", [] { NotificationPopup::instance->onShow("Hello"); }, "NotificationPopup", SDLK_RETURN},
        {"notice by going back", [] { NotificationPopup::instance->onShow("Hello"); }, "NotificationPopup",
         SDLK_BACKSPACE},
        {"welcome-back rubies", [this] { find("ThreeRuby")->setActive(true); }, "ThreeRuby", SDLK_RETURN},
        {"skill library", [this] { find("BtnLibrary")->getComponent<Button>()->click(); }, "Library", SDLK_BACKSPACE},
        {"settings", [this] { find("BtnSetting")->getComponent<Button>()->click(); }, "SettingPanel", SDLK_BACKSPACE},
        {"quit prompt", [this] { tap(SDLK_ESCAPE); }, "QuitApp", SDLK_BACKSPACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        engine->runFrames(30);
        ASSERT_TRUE(shown(c.shownObject));
        tap(c.key);
        EXPECT_TRUE(until([&] { return !shown(c.shownObject); }, 60));
        EXPECT_EQ(scene(), "MainMenu");
    }
}

TEST_F(MenuKeysScenesTest, TheFirstPlayFightGoesOnWithEnter) {
    toLevel(true);
    ASSERT_TRUE(shown("TutorialGroup"));
    auto* tutorial = find("TutorialGroup")->getComponent<TutorialGamePlay>();
    tap(SDLK_RETURN);
    EXPECT_EQ(tutorial->count, 1);
    for (int i = 1; i <= TutorialGamePlay::kLastStep; ++i) tap(SDLK_RETURN);
    // After the last panel: "Are you ready?", which takes the next Enter itself.
    ASSERT_TRUE(shown("NotificationPopup"));
    EXPECT_TRUE(shown("TutorialGroup"));
    engine->runFrames(30);
    tap(SDLK_RETURN);
    EXPECT_FALSE(shown("TutorialGroup"));
}

TEST_F(MenuKeysScenesTest, TheLevelsResultScreensAndLevelUpPopupAnswerKeys) {
    struct Case {
        const char* what;
        bool win;
        SDL_Keycode key;
    };
    for (const Case& c : {Case{"victory, Enter on NEXT", true, SDLK_RETURN}, Case{"victory, back home", true, SDLK_ESCAPE},
                          Case{"defeat, back home", false, SDLK_BACKSPACE}}) {
        SCOPED_TRACE(c.what);
        if (scene() != "SelectCharacter") engine->scenes().loadScene("SelectCharacter"), engine->step();
        toLevel(false);
        GameResult* result = GameResult::ins.get();
        ASSERT_TRUE(result);
        result->show(c.win);
        ASSERT_TRUE(until([&] { return result->can_click; }, 300));
        if (c.win) {
            // A level gained: its popup over the result takes Enter first, and the result stays.
            LevelUpPopup* levelUp = LevelUpPopup::instance.get();
            ASSERT_TRUE(levelUp);
            levelUp->onShow(0, 1);
            engine->runFrames(30);
            ASSERT_TRUE(levelUp->group->activeInHierarchy());
            tap(SDLK_RETURN);
            EXPECT_TRUE(until([&] { return !levelUp->group->activeInHierarchy(); }, 60));
            EXPECT_TRUE(result->popup->activeInHierarchy());
            EXPECT_EQ(scene(), "GamePlay");
        }
        if (shown("PanelTutorial")) {
            // A first result's star rules take the keys, a line a press, before the result does.
            auto line = [&] { return find("TxtTutorial")->getComponent<Text>()->text(); };
            const std::string first = line();
            tap(SDLK_RETURN);
            EXPECT_NE(line(), first);
            tap(SDLK_RETURN);
            tap(SDLK_RETURN);
            EXPECT_FALSE(shown("PanelTutorial"));
            EXPECT_EQ(scene(), "GamePlay");
        }
        tap(c.key);
        EXPECT_TRUE(until([&] { return scene() == "MainMenu"; }, 300));
    }
}

TEST_F(MenuKeysScenesTest, PauseResumesRestartsOnTheLevelsEnergyAndLeaves) {
    toLevel(false);
    pause();
    // Escape again (the pause key) resumes; so does Backspace.
    tap(SDLK_ESCAPE);
    EXPECT_TRUE(until([&] { return !shown("PopupGamePause"); }, 60));
    pause();
    tap(SDLK_BACKSPACE);
    EXPECT_TRUE(until([&] { return !shown("PopupGamePause"); }, 60));

    // Short of energy: refused with the not-enough-energy message, nothing spent, still paused.
    player().energy = PlayPrice::kLevel - 1;
    pause();
    ASSERT_TRUE(find("BtnRestart")->getComponent<Button>()->click());
    EXPECT_EQ(player().energy, PlayPrice::kLevel - 1);
    EXPECT_TRUE(shown("PopupGamePause"));
    EXPECT_EQ(GiftPopup::ins->txtContent->text(), "Not Enough Energy!!!");

    // Enough: the level's price is paid and the level loads again.
    player().energy = 25;
    const int plays = player().playCount;
    ASSERT_TRUE(find("BtnRestart")->getComponent<Button>()->click());
    EXPECT_EQ(player().energy, 25 - PlayPrice::kLevel);
    EXPECT_EQ(player().playCount, plays + 1);
    // A second press while it loads pays nothing more.
    find("BtnRestart")->getComponent<Button>()->click();
    EXPECT_EQ(player().energy, 25 - PlayPrice::kLevel);
    ASSERT_TRUE(until([&] { return scene() == "GamePlay" && find("PopupGamePause") && !shown("PopupGamePause"); }, 300));
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Leave level: home, as the level's home button goes.
    engine->runFrames(5);
    pause();
    tap(SDLK_DOWN);
    tap(SDLK_DOWN);
    tap(SDLK_RETURN);
    ASSERT_TRUE(until([&] { return scene() == "MainMenu"; }, 300));
    EXPECT_EQ(player().energy, 25 - PlayPrice::kLevel);
}

TEST_F(MenuKeysScenesTest, ExitGameInSettingsAsksTheRunToEnd) {
    toMenu();
    ASSERT_TRUE(find("BtnSetting")->getComponent<Button>()->click());
    EXPECT_FALSE(AppExit::requested());
    ASSERT_TRUE(find("BtnExitGame")->getComponent<Button>()->click());
    EXPECT_TRUE(AppExit::requested());
}

TEST_F(MenuKeysScenesTest, OnTheHomeScreenTheArrowsMoveTheFrameAndEnterOpensWhatItFrames) {
    toMenu();
    // It starts on the large PLAY (story); Right is the corner row beside it, Left comes back.
    EXPECT_TRUE(find("BtnStoryMap")->findChild("FocusFrame"));
    tap(SDLK_RIGHT);
    ASSERT_TRUE(find("BtnProfile")->findChild("FocusFrame"));
    tap(SDLK_RETURN);
    EXPECT_TRUE(shown("Profile"));
    tap(SDLK_BACKSPACE);
    EXPECT_FALSE(shown("Profile"));
    tap(SDLK_LEFT);
    EXPECT_EQ(find("BtnProfile")->findChild("FocusFrame"), nullptr) << "the frame went back";
    EXPECT_TRUE(find("BtnStoryMap")->findChild("FocusFrame"));
    tap(SDLK_RETURN);
    EXPECT_TRUE(shown("SelectLevel"));
}

// The volume sliders take the arrows and the pad's d-pad: the frame stops on them on the way up, Left
// and Right move the value a step through the slider's own change (so it is kept as a drag keeps it),
// and Up and Down walk on.
TEST_F(MenuKeysScenesTest, TheVolumeSlidersMoveWithTheArrowsAndThePad) {
    toMenu();
    PrefStore::get().setFloat("SOUND_VOLUME", 0.5f);
    ASSERT_TRUE(find("BtnSetting")->getComponent<Button>()->click());
    engine->step();
    Slider* sound = find("SoundSlider")->getComponent<Slider>();
    for (int i = 0; i < 4 && !find("SoundSlider")->findChild("FocusFrame"); ++i) tap(SDLK_UP);
    ASSERT_TRUE(find("SoundSlider")->findChild("FocusFrame")) << "Up from OK reaches the slider";
    const float before = sound->value();
    tap(SDLK_RIGHT);
    tap(SDLK_RIGHT);
    tap(SDLK_LEFT);
    EXPECT_NEAR(sound->value(), before + MenuKeys::kSliderStep, 1e-4f);
    EXPECT_TRUE(find("SoundSlider")->findChild("FocusFrame")) << "Left and Right stay on the slider";
    tap(SDLK_UP);
    EXPECT_TRUE(find("MusicSlider")->findChild("FocusFrame"));
    // At the end of its range it stays there.
    for (int i = 0; i < 12; ++i) tap(SDLK_LEFT);
    EXPECT_EQ(find("MusicSlider")->getComponent<Slider>()->value(), 0.0f);
    tap(SDLK_BACKSPACE);
    EXPECT_FALSE(shown("SettingPanel"));
    EXPECT_NEAR(PrefStore::get().getFloat("SOUND_VOLUME"), before + MenuKeys::kSliderStep, 1e-4f);
    EXPECT_EQ(PrefStore::get().getFloat("MUSIC_VOLUME"), 0.0f);

    // The pause popup's, from a pad.
    GameSave::setPrefsInt("theFirstGamePlay", 1);
    GameConfig::numModeGame = 0;
    DataHolder::selectedMap = 1;
    DataHolder::selectedlevel = 1;
    auto load = engine->scenes().loadSceneAsync("GamePlay");
    ASSERT_TRUE(load);
    ASSERT_TRUE(until([&] { return load->isDone; }, 60));
    engine->runFrames(5);
    pause();
    auto pad = [this](int button) {
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.which = 7;
            e.cbutton.button = static_cast<Uint8>(button);
            input->handle(e);
            engine->step();
        }
    };
    pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_TRUE(find("SliderMusic")->findChild("FocusFrame")) << "Up from RESUME";
    const float music = GameConfig::musicVolume;
    pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_NEAR(GameConfig::musicVolume, std::max(0.0f, music - MenuKeys::kSliderStep), 1e-4f);
    pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_TRUE(find("SliderSound")->findChild("FocusFrame"));
    const float soundVolume = GameConfig::soundVolume;
    pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_NEAR(GameConfig::soundVolume, std::min(1.0f, soundVolume + MenuKeys::kSliderStep), 1e-4f);
    EXPECT_TRUE(shown("PopupGamePause")) << "the pad's arrows moved no hero and closed nothing";
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_TRUE(find("BtnResume")->findChild("FocusFrame"));
}

// The fight's compact skill row names the controls of whatever the player last pressed with: the
// pad's buttons after a pad press, the keys again after a key.
TEST_F(MenuKeysScenesTest, TheSkillRowNamesThePadsButtonsWhileThePadIsInUse) {
    toLevel(false);
    const auto rowOf = [this] {
        std::vector<std::string> names;
        for (const std::string button : {"BtnDash", "BtnSkill1", "BtnSkill4", "BtnPet", "BtnAwk"}) {
            names.push_back(find(button)->findChild("KeyPlate")->findChild("Key")->getComponent<Text>()->text());
        }
        return names;
    };
    tap(SDLK_RIGHT);
    EXPECT_EQ(rowOf(), (std::vector<std::string>{"C", "1", "4", "Q", "E"}));
    for (bool down : {true, false}) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 7;
        e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        input->handle(e);
        engine->step();
    }
    EXPECT_EQ(rowOf(), (std::vector<std::string>{"B", "LB", "RT", "Y", "BACK"}));
    // A stick pushed is the pad too; a key brings the key names back.
    tap(SDLK_LEFT);
    EXPECT_EQ(rowOf(), (std::vector<std::string>{"C", "1", "4", "Q", "E"}));
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.which = 7;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    stick.caxis.value = 32000;
    input->handle(stick);
    engine->step();
    EXPECT_EQ(rowOf()[1], "LB");
}
