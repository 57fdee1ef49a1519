// The fight HUD as the real level scene lays it out: where its pieces sit in each mode, how the touch
// controls give way to keys, the walk-right cue, the clocks of the modes and AUTO after the first play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/HubFixture.h"
#include "enemies/BossInfo.h"
#include "hero/UIHeroInfo.h"
#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/MoveController.h"
#include "level/RoundSurvival.h"
#include "level/TouchControls.h"
#include "level/WalkCue.h"
#include "platform/core/Engine.h"
#include "platform/core/InputBindings.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "scenes/GameScenes.h"
#include "ui/ControlSettings.h"

using namespace zbtest;
using zb::GameObject;
using zb::Rect;

namespace {

// Shown for a moment over the fight and gone again, or covering it on purpose (the clear touch surface
// under everything): they are not HUD.
const std::set<std::string> kNotHud = {"WarningBoss", "RoundSurvival", "TxtTimeSurvival", "WalkCue",
                                       "TutorialGroup", "PlayArea"};

struct Element {
    std::string name;
    Rect box;
};

Rect unite(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

// Everything the element draws: its rect and those of its shown descendants.
Rect extent(GameObject& obj) {
    Rect box = obj.getComponent<zb::RectTransform>()->worldRect();
    for (zb::Transform* child : obj.transform().children()) {
        GameObject& c = child->gameObject();
        if (c.activeSelf() && c.getComponent<zb::RectTransform>()) box = unite(box, extent(c));
    }
    return box;
}

bool overlap(const Rect& a, const Rect& b) {
    const Rect i = a.intersect(b);
    return i.w > 0.0f && i.h > 0.0f;
}

class FightHudTest : public HubTest {
protected:
    void play(int mode, bool firstPlayDone = true) {
        engine->random().setSeed(99);
        GameSave::setPrefsInt("theFirstGamePlay", firstPlayDone ? 1 : 0);
        GameConfig::numModeGame = static_cast<std::uint8_t>(mode);
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = 1;
        registerGameScenes(engine->scenes());
        load();
    }
    void load() {
        auto loading = engine->scenes().loadSceneAsync("GamePlay");
        ASSERT_TRUE(loading);
        for (int i = 0; i < 20 && !loading->isDone; ++i) engine->step();
        ASSERT_TRUE(loading->isDone);
        gm = engine->scenes().findObjectOfType<GameManager>();
        ASSERT_TRUE(gm);
        engine->step();
    }
    void seconds(double s) {
        const int n = static_cast<int>(s * 60.0 / std::max(0.01f, zb::Time::timeScale()));
        for (int i = 0; i < n; ++i) engine->step();
    }
    GameObject* find(const std::string& name) {
        for (const auto& obj : engine->scenes().allObjects()) {
            if (obj->name == name) return obj.get();
        }
        return nullptr;
    }
    GameObject& hud() { return *find("FightHud"); }
    std::string text(const std::string& name) { return find(name)->getComponent<zb::Text>()->text(); }
    TouchControls& touch() { return *find("PlayArea")->getComponent<TouchControls>(); }
    // Down and up between two frames, as a quick mouse click comes.
    void tap(float x, float y) {
        zb::UiInput* ui = zb::UiInput::find();
        ui->pointerMove(x, y);
        ui->pointerDown();
        ui->pointerUp();
        engine->step();
    }
    void key(zb::Key k, int frames = 1) {
        engine->input().press(k);
        for (int i = 0; i < frames; ++i) engine->step();
        engine->input().release(k);
        engine->step();
    }
    // Every piece of HUD the HUD shows now, with every optional part of it shown.
    std::vector<Element> elements() {
        std::vector<Element> out;
        for (zb::Transform* child : hud().transform().children()) {
            GameObject& obj = child->gameObject();
            if (!obj.activeSelf() || kNotHud.count(obj.name)) continue;
            out.push_back({obj.name, extent(obj)});
        }
        return out;
    }
    // The widest the HUD gets: every bonus icon, the time-out picture and a combo.
    void showEverything() {
        for (zb::Transform* icon : find("BonusIcons")->transform().children()) icon->gameObject().setActive(true);
        find("TimeOut")->setActive(true);
        UIHeroInfo::Instance()->txtCombo->setText("12 Hit!");
    }
    void expectApart(const std::vector<Element>& all, const std::string& where) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                EXPECT_FALSE(overlap(all[i].box, all[j].box)) << where << ": " << all[i].name << " over " << all[j].name;
            }
        }
    }
    GameManager* gm = nullptr;
};

// Story with its boss on the panel, the boss battle's two slots, survival's round line.
class FightHudLayoutTest : public FightHudTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(FightHudLayoutTest, NothingOverlapsAndWithKeysTheMiddleOfThePlayAreaIsClear) {
    const int mode = GetParam();
    play(mode);
    seconds(1.7);
    // A story level's boss, or a survival round's boss turn.
    if (mode != 1) BossInfo::instance()->onSetup("Vorzag", "avatar/Vorzag");
    if (mode == 1) gm->startGameBB();
    if (mode == 2) {
        EXPECT_TRUE(find("SurvivalInfo")->activeSelf());
    }
    showEverything();
    engine->step();
    ASSERT_FALSE(touch().touchMode()) << "a desktop fight starts on keys";
    const auto keys = elements();
    for (const char* name : {"HeroInfo", "TimePlate", "BtnAuto", "BtnPause", "Combo", "BtnSkill1"}) {
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const Element& e) { return e.name == name; })) << name;
    }
    EXPECT_TRUE(find(mode == 1 ? "Boss1" : "Boss")->activeInHierarchy());
    expectApart(keys, "keys");

    // The strips the HUD keeps to at the top and bottom; the fight owns the middle 60 % between them.
    float top = 0.0f, bottom = zb::RectTransform::kCanvasHeight;
    for (const Element& e : keys) {
        if (e.box.center().y < zb::RectTransform::kCanvasHeight * 0.5f) {
            top = std::max(top, e.box.bottom());
        } else {
            bottom = std::min(bottom, e.box.y);
        }
    }
    ASSERT_GT(bottom - top, zb::RectTransform::kCanvasHeight * 0.55f) << "the strips leave the fight most of the screen";
    const Rect band{0.0f, top + 0.2f * (bottom - top), zb::RectTransform::kCanvasWidth, 0.6f * (bottom - top)};
    for (const Element& e : keys) EXPECT_FALSE(overlap(e.box, band)) << e.name << " covers the fight";

    tap(640, 400);
    ASSERT_TRUE(touch().touchMode());
    EXPECT_TRUE(find("MovePad")->activeSelf());
    expectApart(elements(), "touch");
}

INSTANTIATE_TEST_SUITE_P(Modes, FightHudLayoutTest, ::testing::Values(0, 1, 2),
                         [](const auto& p) { return std::string(p.param == 0   ? "StoryBoss"
                                                                : p.param == 1 ? "BossBattle"
                                                                               : "Survival"); });

TEST_F(FightHudTest, TouchBringsTheControlsUpTheyRestAfterFourSecondsAndAKeyRowsTheSkills) {
    play(0);
    seconds(1.7);
    const auto rowOf = [&] {
        std::vector<std::string> keys;
        for (const auto& s : touch().skills) keys.push_back(s.keyText->text());
        return keys;
    };
    EXPECT_FALSE(find("MovePad")->activeSelf());
    EXPECT_FALSE(find("BtnAttack")->activeSelf());
    EXPECT_EQ(rowOf(), (std::vector<std::string>{"C", "1", "2", "3", "4", "Q", "E"}));
    const Rect compact = find("BtnSkill1")->getComponent<zb::RectTransform>()->worldRect();
    EXPECT_FLOAT_EQ(compact.w, TouchControls::kCompactSize);
    EXPECT_FLOAT_EQ(compact.bottom(), zb::RectTransform::kCanvasHeight - TouchControls::kCompactBottom);
    EXPECT_TRUE(find("BtnSkill1")->findChild("KeyPlate")->activeSelf());

    // Pressing pause or AUTO with the mouse is no call for the touch controls.
    const zb::Vec2 autoAt = find("BtnAuto")->getComponent<zb::RectTransform>()->worldRect().center();
    tap(autoAt.x, autoAt.y);
    EXPECT_TRUE(gm->gameObject().getComponent<AutoPlayer>()->enabled());
    EXPECT_FALSE(touch().touchMode());
    tap(autoAt.x, autoAt.y);

    tap(640, 300);
    EXPECT_TRUE(find("MovePad")->activeSelf());
    EXPECT_TRUE(find("BtnJump")->activeSelf());
    EXPECT_FLOAT_EQ(find("BtnSkill1")->getComponent<zb::RectTransform>()->worldRect().w, 88.0f);
    EXPECT_FALSE(find("BtnSkill1")->findChild("KeyPlate")->activeSelf());
    seconds(3.5);
    EXPECT_TRUE(find("MovePad")->activeSelf()) << "still within the rest time";
    seconds(1.0);
    EXPECT_FALSE(find("MovePad")->activeSelf()) << "faded after four seconds and its fade";

    tap(640, 300);
    ASSERT_TRUE(touch().touchMode());
    key(zb::Key::Num1);
    EXPECT_FALSE(touch().touchMode()) << "a key puts the touch controls away at once";
    EXPECT_FALSE(find("BtnAttack")->activeSelf());

    // A remapped key shows on its button, and the key it took leaves the one that had it.
    zb::InputBindings& bindings = zb::InputBindings::get();
    bindings.setDefaults(ControlSettings::defaultBindings());
    bindings.beginCapture("skill1");
    ASSERT_TRUE(bindings.assignKey("Q", prefs()));
    EXPECT_EQ(rowOf(), (std::vector<std::string>{"C", "Q", "2", "3", "4", "1", "E"}));
    // Long key names are cut to the plate.
    bindings.beginCapture("dash");
    ASSERT_TRUE(bindings.assignKey("Left Shift", prefs()));
    bindings.beginCapture("skill2");
    ASSERT_TRUE(bindings.assignKey("Keypad 2", prefs()));
    EXPECT_EQ(rowOf(), (std::vector<std::string>{"LShift", "Q", "KP2", "3", "4", "1", "E"}));
}

TEST_F(FightHudTest, TheFirstPlayFightKeepsTheTouchControlsItPointsAt) {
    play(0, false);
    seconds(1.7);
    ASSERT_TRUE(gm->tutorialGroup->activeSelf());
    EXPECT_TRUE(touch().touchMode());
    EXPECT_TRUE(find("MovePad")->activeSelf());
}

TEST_F(FightHudTest, TheWalkRightCueWaitsForTheHeroToMoveAndComesBackWithTheNextBox) {
    play(0);
    auto* cue = hud().getComponent<WalkCue>();
    EXPECT_FALSE(cue->showing()) << "not during the intro";
    seconds(1.7);
    ASSERT_TRUE(cue->showing());
    EXPECT_EQ(text("TxtWalk"), "WALK RIGHT  ->");
    EXPECT_EQ(text("TxtKeys"), "press Right / D");
    seconds(3.0);
    EXPECT_TRUE(cue->showing()) << "standing still keeps it up";
    key(zb::Key::Right, 20);
    EXPECT_FALSE(cue->showing());
    key(zb::Key::Left, 20);
    EXPECT_FALSE(cue->showing()) << "once gone it stays gone for this box";

    // The next stretch's box asks again.
    gm->boxGameStart->setActive(false);
    engine->step();
    gm->boxGameStart->setActive(true);
    engine->step();
    EXPECT_TRUE(cue->showing());
}

TEST_F(FightHudTest, AutoFromTheFirstPlayFightCarriesIntoTheRealLevelOnly) {
    play(0, false);
    seconds(1.7);
    auto* button = find("BtnAuto")->getComponent<zb::Button>();
    ASSERT_TRUE(button->click());
    EXPECT_EQ(find("BtnAuto")->findChild("Text")->getComponent<zb::Text>()->text(), "AUTO ON");
    // The first-play wave is won: the real level follows.
    GameSave::setPrefsInt("theFirstGamePlay", 1);
    gm->loadScene("GamePlay");
    for (int i = 0; i < 40 && engine->scenes().findObjectOfType<GameManager>() == gm; ++i) engine->step();
    gm = engine->scenes().findObjectOfType<GameManager>();
    ASSERT_TRUE(gm && gm->tutorialDone);
    EXPECT_TRUE(gm->gameObject().getComponent<AutoPlayer>()->enabled());
    EXPECT_EQ(find("BtnAuto")->findChild("Text")->getComponent<zb::Text>()->text(), "AUTO ON");

    // A later level starts as levels do, with the player's hands on the hero.
    load();
    EXPECT_FALSE(gm->gameObject().getComponent<AutoPlayer>()->enabled());
}

TEST_F(FightHudTest, BossBattleAndSurvivalRunTheirOwnClockAndSurvivalItsRound) {
    play(1);
    seconds(1.7);
    EXPECT_EQ(text("TxtTime"), "0: 0");
    EXPECT_FALSE(find("SurvivalInfo")->activeSelf());
    seconds(2.0);
    EXPECT_EQ(text("TxtTime"), "0: 0") << "the fight has not begun before the start box";
    gm->startGameBB();
    seconds(2.05);
    EXPECT_EQ(text("TxtTime"), "0: 2");

    GameSave::setPrefsInt(GameResult::kSurvivalKey, 75);
    GameConfig::numModeGame = 2;
    load();
    EXPECT_TRUE(find("SurvivalInfo")->activeSelf());
    seconds(3.05);
    EXPECT_EQ(text("TxtTime"), "0: " + std::to_string(GameResult::ins->survivalTimeCount));
    EXPECT_GE(GameResult::ins->survivalTimeCount, 3);
    EXPECT_EQ(text("TxtRound"), "ROUND 1   BEST 1: 15");
    find("RoundSurvival")->getComponent<RoundSurvival>()->onShow(12);  // what a new round does
    engine->step();
    EXPECT_EQ(text("TxtRound"), "ROUND 12   BEST 1: 15");
}

TEST_F(FightHudTest, TheMovePadMovesTheKnobsRect) {
    play(0);
    int pads = 0;
    for (const auto& obj : engine->scenes().allObjects()) {
        const auto* pad = obj->getComponent<MoveController>();
        if (!pad) continue;
        ++pads;
        zb::RectTransform* knob = pad->circleSprite.get();
        ASSERT_TRUE(knob) << obj->name;
        EXPECT_EQ(knob->gameObject().name, "Knob");
        EXPECT_EQ(knob, knob->gameObject().getComponent<zb::RectTransform>()) << obj->name;
    }
    EXPECT_EQ(pads, 3);  // the frame and its two halves
}
