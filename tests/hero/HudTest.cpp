/*
 * Checks the fight's on-screen displays and the menu's hero art without a level: each test builds
 * a few UI nodes by hand, wires them into the component's public fields and steps the engine.
 * Wiring comes before the first step, because the components set themselves up from those fields
 * and from static settings. Results are read back as label text, fill amounts, sprite names and
 * active flags, so nothing has to be drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "data/HubFixture.h"
#include "data/PlayerData.h"
#include "hero/BonusIconControl.h"
#include "hero/ButtonTimeCountDown.h"
#include "hero/HeroMainMenuAnim.h"
#include "hero/ScoreEffect.h"
#include "hero/Set_number_show.h"
#include "hero/SpriteButtonHero.h"
#include "hero/UIHeroInfo.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

class ButtonTimeTest : public zbtest::EngineTest {
protected:
    // Builds the button as a dark overlay with a time label. The component sits on the overlay's
    // own object, which owns it, so the returned reference is good only as long as that object
    // lives.
    ButtonTimeCountDown& build(float cooldown) {
        auto& canvas = UiBuilder::canvas();
        auto& overlay = UiBuilder::image(canvas, "Skill1", UiPlace::at(0, 0, 80, 80), "", Color::black());
        // The remaining cooldown is shown through fillAmount, so the image has to be of the filled
        // kind.
        overlay.type = ImageType::Filled;
        overlay.fillMethod = FillMethod::Radial360;
        auto& label = UiBuilder::text(canvas, "Skill1Time", UiPlace::at(0, 0, 80, 80), "");
        auto& b = overlay.gameObject().addComponent<ButtonTimeCountDown>();
        b.time = cooldown;
        b.img = overlay.ref<Image>();
        b.txt = label.ref<Text>();
        b.isActive = true;
        return b;
    }
};

}  // namespace

// A new button needs no wait: its cooldown counts as already over, so the skill can be used from
// the start of the level.
TEST_F(ButtonTimeTest, ReadyFromTheFirstFrame) {
    auto& b = build(5.0f);
    for (int i = 0; i < 3; ++i) engine->step();
    EXPECT_EQ(b.ratio, 0.0f);
    EXPECT_EQ(b.img->fillAmount(), 0.0f);
    EXPECT_EQ(b.txt->text(), "");
}

TEST_F(ButtonTimeTest, CooldownCountsDownInTenthsThenClears) {
    auto& b = build(5.0f);
    engine->step();
    // timeCount runs upwards from 0 to time, so setting it to 0 starts a full cooldown.
    b.timeCount = 0.0f;  // the skill was used
    engine->step();
    // One frame has already been counted: about 4.98 s remain, which rounds to 5.0 on the label
    // and leaves the overlay at 0.997.
    EXPECT_EQ(b.txt->text(), "5.0");
    EXPECT_GT(b.img->fillAmount(), 0.99f);

    std::vector<std::string> shown{"5.0"};
    float lastRatio = b.ratio;
    // Starts at 1 because the step that first showed 5.0 belongs to the cooldown too. The limit of
    // 400 ends the loop if the text never clears.
    int frames = 1;
    while (!b.txt->text().empty() && frames < 400) {
        engine->step();
        ++frames;
        EXPECT_LE(b.ratio, lastRatio);
        lastRatio = b.ratio;
        if (!b.txt->text().empty() && b.txt->text() != shown.back()) shown.push_back(b.txt->text());
    }
    // About five seconds of frames, every tenth from 5.0 down shown in order, nothing skipped.
    EXPECT_NEAR(frames, 300, 2);
    // From 5.0 down to 0.1 there are fifty different texts; a final 0.0 is tolerated.
    ASSERT_GE(shown.size(), 50u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        char want[16];
        // Computed from the index rather than by repeated subtraction, so rounding errors don't
        // add up. A skipped tenth would shift every later entry and fail there.
        std::snprintf(want, sizeof want, "%.1f", 5.0 - 0.1 * static_cast<double>(i));
        EXPECT_EQ(shown[i], want) << i;
    }
    EXPECT_EQ(b.ratio, 0.0f);  // exactly: the level controller accepts a press only then
    EXPECT_EQ(b.img->fillAmount(), 0.0f);
    // One more frame past the end: the ratio must stay at zero and not turn negative.
    engine->step();
    EXPECT_EQ(b.txt->text(), "");
    EXPECT_EQ(b.ratio, 0.0f);
}

TEST_F(ButtonTimeTest, CooldownLandingExactlyOnItsEndLeavesNoText) {
    auto& b = build(1.0f);
    engine->step();
    // One frame short of the end, so the next step lands on it with nothing left over. A button
    // that cleared its label only after passing the end would be left showing 0.0.
    b.timeCount = 1.0f - Time::deltaTime();
    engine->step();
    EXPECT_EQ(b.ratio, 0.0f);
    EXPECT_EQ(b.txt->text(), "");
}

namespace {

// Needs the hub as well as the engine, because the experience bar and the level are read from the
// player's profile.
class UIHeroInfoTest : public zbtest::HubTest {
protected:
    // Called by each test rather than from SetUp, so that the single-instance test can first see
    // that there is none.
    void build() {
        auto& canvas = UiBuilder::canvas();
        auto& hpBar = UiBuilder::image(canvas, "HP", UiPlace::at(0, 0, 200, 20), "bar");
        auto& expBar = UiBuilder::image(canvas, "EXP", UiPlace::at(0, 30, 200, 20), "bar");
        auto& combo = UiBuilder::text(canvas, "Combo", UiPlace::at(0, 60, 200, 40), "");
        info = &canvas.gameObject().addComponent<UIHeroInfo>();
        info->imgHP = hpBar.ref<Image>();
        info->imgEXP = expBar.ref<Image>();
        info->txtHP = UiBuilder::text(canvas, "HPText", UiPlace::at(0, 0, 200, 20), "").ref<Text>();
        info->txtEXP = UiBuilder::text(canvas, "EXPText", UiPlace::at(0, 30, 200, 20), "").ref<Text>();
        info->txtLevel = UiBuilder::text(canvas, "Level", UiPlace::at(0, 90, 50, 20), "").ref<Text>();
        info->txtCombo = combo.ref<Text>();
        // The animator shares the combo text's object, and its state tells the tests that the hit
        // animation was asked for.
        info->_comboCount = combo.gameObject().addComponent<StateAnimator>().ref<StateAnimator>();
        engine->step();
    }
    // Not owned: the canvas object holds the component. Null until build has run.
    UIHeroInfo* info = nullptr;
};

}  // namespace

TEST_F(UIHeroInfoTest, FoundAsTheSingleInstance) {
    EXPECT_EQ(UIHeroInfo::Instance(), nullptr);
    build();
    EXPECT_EQ(UIHeroInfo::Instance(), info);
}

TEST_F(UIHeroInfoTest, HpTextAndFillFollowTheFraction) {
    build();
    // HP is the full value that every later updateUIHP call is measured against.
    info->HP = 1000;
    struct Case {
        int hp;
        const char* text;
        float fill;
    };
    // The text drops the fraction while the bar keeps it: 999 of 1000 reads 99% with a fill of
    // 0.999, and a hero with 1 HP left reads 0% although the bar is not quite empty.
    for (const Case& c : {Case{1000, "100%", 1.0f}, Case{500, "50%", 0.5f}, Case{999, "99%", 0.999f},
                          Case{1, "0%", 0.001f}, Case{0, "0%", 0.0f}}) {
        info->updateUIHP(c.hp);
        EXPECT_EQ(info->txtHP->text(), c.text) << c.hp;
        EXPECT_FLOAT_EQ(info->getPercent(), c.fill) << c.hp;
    }
}

TEST_F(UIHeroInfoTest, ExpBarAndLevelShownFromOne) {
    build();
    auto& p = *hub->playerData;
    // Levels are stored from zero, so a stored 4 is shown as 5.
    p.level = 4;
    p.exp = p.getNextLevelExp() / 4;
    info->updateUIEXP();
    EXPECT_EQ(info->txtLevel->text(), "5");
    // Worked out the same way as the display, because a whole-number quarter can fall short of 25
    // percent: 250 of 1001 gives 24.
    const int pct =
        static_cast<int>(static_cast<float>(p.exp) / static_cast<float>(p.getNextLevelExp()) * 100.0f);
    EXPECT_EQ(info->txtEXP->text(), std::to_string(pct) + "%");
    EXPECT_NEAR(info->imgEXP->fillAmount(), 0.25f, 0.01f);
}

TEST_F(UIHeroInfoTest, ComboRunsAcrossEnemiesUntilTheHeroIsHurt) {
    build();
    EXPECT_EQ(info->comboMax, 0);
    for (int i = 0; i < 7; ++i) info->comboCount();
    EXPECT_EQ(info->txtCombo->text(), "7 Hit!");
    EXPECT_EQ(info->_comboCount->state(), "count");
    // A restart zeroes only the running count. The old text stays up, and comboMax keeps the best
    // run, so a later run of 2 leaves it at 7.
    info->comborestart();
    EXPECT_EQ(info->count, 0);
    EXPECT_EQ(info->txtCombo->text(), "7 Hit!");  // rewritten only by the next hit
    info->comboCount();
    info->comboCount();
    EXPECT_EQ(info->txtCombo->text(), "2 Hit!");
    EXPECT_EQ(info->comboMax, 7);
}

namespace {

class ScoreEffectTest : public zbtest::EngineTest {
protected:
    // Makes the given number of displays, each with five digit images. They start hidden, as
    // showing a number is what switches a display on.
    void build(int displays) {
        auto& canvas = UiBuilder::canvas();
        auto& effect = canvas.gameObject().addComponent<ScoreEffect>();
        for (int d = 0; d < displays; ++d) {
            auto& node = UiBuilder::node(canvas, "Number" + std::to_string(d), UiPlace::at(0, 0, 100, 20));
            auto& show = node.gameObject().addComponent<Set_number_show>();
            for (int i = 0; i < 5; ++i)
                show.Num.push_back(
                    UiBuilder::image(node, "Digit" + std::to_string(i), UiPlace::at(20.0f * i, 0, 20, 20), "")
                        .ref<Image>());
            node.gameObject().setActive(false);
            effect.txts.push_back(show.ref<Set_number_show>());
        }
        fx = &effect;
    }
    // A hidden digit comes back as an empty string whatever sprite it still holds, so the lists
    // compare what the player would see.
    static std::vector<std::string> sprites(const Set_number_show& s) {
        std::vector<std::string> out;
        for (auto& n : s.Num) out.push_back(n->gameObject().activeSelf() ? n->sprite : "");
        return out;
    }
    ScoreEffect* fx = nullptr;
};

}  // namespace

TEST_F(ScoreEffectTest, DigitsDrawnFromTheLeftInTheRequestedColour) {
    // One display serves all the cases in turn, so their order matters: 42 follows a five-digit
    // number and must switch off the three digits it doesn't use. A number too long for five
    // digits is shown as 99999.
    build(1);
    auto& show = *fx->txts[0];
    struct Case {
        int num;
        NumberColor color;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases{
        {7, NumberColor::Normal, {"digit/normal/7", "", "", "", ""}},
        {0, NumberColor::Green, {"digit/green/0", "", "", "", ""}},
        {305, NumberColor::Red, {"digit/red/3", "digit/red/0", "digit/red/5", "", ""}},
        {10000,
         NumberColor::Gold,
         {"digit/gold/1", "digit/gold/0", "digit/gold/0", "digit/gold/0", "digit/gold/0"}},
        {1000000,
         NumberColor::Pink,
         {"digit/pink/9", "digit/pink/9", "digit/pink/9", "digit/pink/9", "digit/pink/9"}},
        {42, NumberColor::Normal, {"digit/normal/4", "digit/normal/2", "", "", ""}},  // a long number cleared
    };
    for (const auto& c : cases) {
        show.setNumber(c.num, c.color);
        EXPECT_EQ(sprites(show), c.want) << c.num;
    }
}

TEST_F(ScoreEffectTest, EachNumberTakesTheOldestDisplayOfTheRing) {
    build(3);
    // Plain pointers taken before the first number, because each call reorders txts and an index
    // then means a different display.
    auto* a = fx->txts[0].get();
    auto* b = fx->txts[1].get();
    auto* c = fx->txts[2].get();
    fx->showEffect(1);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    // The display at the front is used and moves to the back: a, b, c becomes b, c, a. After three
    // numbers the order is a, b, c again, so the fourth number reuses a and overwrites its 1.
    EXPECT_EQ(fx->txts[0].get(), b);
    EXPECT_EQ(fx->txts[2].get(), a);
    fx->showEffectOneHit(2);
    fx->showEffectGreen(3);
    EXPECT_EQ(sprites(*a)[0], "digit/normal/1");
    EXPECT_EQ(sprites(*b)[0], "digit/red/2");
    EXPECT_EQ(sprites(*c)[0], "digit/green/3");
    fx->showEffectGold(1000000);  // back to the first display
    EXPECT_EQ(sprites(*a), std::vector<std::string>(5, "digit/gold/9"));
    EXPECT_EQ(fx->txts[2].get(), a);
}

class HudArtTest : public zbtest::EngineTest {};

TEST_F(HudArtTest, StatVideoShowsAttackDefenceAndHpIcons) {
    for (bool watched : {false, true}) {
        // A fresh engine each round removes the previous icons, so Instance has to find this
        // round's component. The flag is set after the restart and before the step that reads it.
        restart();
        DataHolder::watchedVideoAddStat = watched;
        auto root = GameObject::create("BonusIcons");
        auto& icons = root->addComponent<BonusIconControl>();
        std::vector<Ref<GameObject>> all;
        // Pointers to the fields let one loop give every icon an object of its own, switched off,
        // so an icon found on later was switched on by the component.
        for (auto* field : {&icons.exp, &icons.speedDown, &icons.hp, &icons.def, &icons.att, &icons.speedUp,
                            &icons.coin, &icons.timeUp, &icons.toxic, &icons.mar}) {
            *field = GameObject::create("Icon", root.get());
            (*field)->setActive(false);
        }
        engine->step();
        EXPECT_EQ(BonusIconControl::Instance(), &icons);
        EXPECT_EQ(icons.att->activeSelf(), watched);
        EXPECT_EQ(icons.def->activeSelf(), watched);
        EXPECT_EQ(icons.hp->activeSelf(), watched);
        EXPECT_FALSE(icons.coin->activeSelf());
        EXPECT_FALSE(icons.speedUp->activeSelf());
    }
}

TEST_F(HudArtTest, MenuArtFollowsTheChosenHero) {
    for (int hero : {0, 1}) {
        restart();
        // The choice has to be in place before the step, in which both components pick their art:
        // 0 stands for brakkon, 1 for princessDark.
        GameSave::numHero = hero;
        auto& canvas = UiBuilder::canvas();
        auto& pic = UiBuilder::image(canvas, "HeroButton", UiPlace::at(0, 0, 80, 80), "");
        auto& sb = pic.gameObject().addComponent<SpriteButtonHero>();
        sb.brakkon = "btn/brakkon";
        sb.princessDark = "btn/princessDark";

        auto menu = GameObject::create("HeroMenu");
        auto& anim = menu->addComponent<HeroMainMenuAnim>();
        auto b = GameObject::create("Brakkon");
        auto p = GameObject::create("PrincessDark");
        anim.brakkon = b->addComponent<StateAnimator>().ref<StateAnimator>();
        anim.princessDark = p->addComponent<StateAnimator>().ref<StateAnimator>();
        engine->step();
        EXPECT_EQ(pic.sprite, hero == 0 ? "btn/brakkon" : "btn/princessDark");
        auto* chosen = hero == 0 ? anim.brakkon.get() : anim.princessDark.get();
        auto* other = hero == 0 ? anim.princessDark.get() : anim.brakkon.get();
        EXPECT_EQ(anim.player.get(), chosen);
        EXPECT_TRUE(chosen->gameObject().activeSelf());
        EXPECT_FALSE(other->gameObject().activeSelf());
        EXPECT_EQ(chosen->state(), "");
        // With the step above this makes 26 frames, about 0.43 s; the ten after it bring the total
        // to 0.6 s, past the half second at which the start state is set.
        for (int i = 0; i < 25; ++i) engine->step();  // well short of half a second
        EXPECT_EQ(chosen->state(), "");
        for (int i = 0; i < 10; ++i) engine->step();
        EXPECT_EQ(chosen->state(), "start");
        EXPECT_EQ(chosen->transform().localScale, (Vec3{45.0f, 45.0f, 45.0f}));
    }
}
