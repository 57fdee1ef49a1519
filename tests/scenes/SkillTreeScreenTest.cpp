/*
 * Plays the skill tree and the skill library from the main menu, pressing the screens' own buttons
 * and comparing what they draw with the skill definitions, the wallet and the stored save. The
 * shared fixture stores a hero level, enters the menu and then opens the tree. The helpers that
 * find slots, texts and buttons start from the tree object, so they work only after it has been
 * opened. The tests then cover refused and successful purchases, locked and maxed skills, the
 * bounds of the sliding strip, the upgrade badge on the menu button and the turning of the library
 * wheel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "economy/CharacterLibary.h"
#include "economy/LimitScrollSkill.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "economy/SkillNotifer.h"
#include "economy/SkillTreeManager.h"
#include "economy/SkillWheel.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/GiftPopup.h"
#include "scenes/GameScenes.h"
#include "support/MenuSceneTest.h"

using namespace zb;

namespace {

// The main menu entered as a player does (hero choice, play), then the skill screens through their
// own buttons.
class SkillScreenTest : public zbtest::MenuSceneTest {
protected:
    // `heroLevel` is the stored level the hero has reached before the menu opens.
    void enterMenu(int hero, int heroLevel = 0) {
        // The level is saved before the menu is entered, because the badge brings the skills'
        // requirement flags up to it at menu start. Any hero other than 0 means the second one.
        PlayerData& p = hero == 0 ? *hub().brakkon_playerData : *hub().princessDark_playerData;
        p.level = heroLevel;
        p.save();
        MenuSceneTest::enterMenu(hero);
        // The cast is unchecked, so the silent backend has to be the current one by now. The tests
        // read its play counts to tell whether a payment sound was played.
        audio = &static_cast<SilentAudioBackend&>(AudioBackend::current());
    }
    // Sets `tree`, from which part(), slot() and manager() start, so call it first. Levels or
    // saves a test wants drawn at opening are put in place before it. It returns void because
    // ASSERT_TRUE can only be used in a void function.
    void openTree() {
        click("BtnSkills");
        engine->step();
        tree = find("SkillTree");
        ASSERT_TRUE(tree && tree->activeInHierarchy());
    }

    // A part of the skill tree screen, by names from the screen down ("SkillDetail/Level").
    GameObject& part(const std::string& path) {
        GameObject* obj = tree;
        std::size_t from = 0;
        while (obj && from <= path.size()) {
            // Cuts one name off the path per turn and looks for it beneath the object found so
            // far. For "SkillDetail/Level", the first turn has from 0 and to 11, the second starts
            // at 12, finds no slash and is capped at the size, 17. Then from becomes 18 and the
            // loop ends.
            const std::size_t to = std::min(path.find('/', from), path.size());
            obj = under(obj, path.substr(from, to - from));
            from = to + 1;
        }
        // The result is a reference, so a missing name cannot be returned as null. The exception
        // fails the test and gives the whole path.
        if (!obj) throw std::runtime_error("no object " + path);
        return *obj;
    }
    // Slots are looked up inside the tree of the hero chosen in GameSave, so the same call serves
    // both heroes.
    GameObject& slot(const std::string& code) { return part(treeName() + "/Slot_" + code); }
    std::string treeName() const { return GameSave::numHero == 1 ? "PrincessDarkTree" : "BrakkonTree"; }
    std::string text(GameObject& o) { return o.getComponent<Text>()->text(); }
    std::string text(const std::string& path) { return text(part(path)); }
    bool shown(const std::string& path) { return part(path).activeInHierarchy(); }
    // Passes on whether the button took the click. Tests also expect false here, for buy buttons
    // that are hidden.
    bool press(GameObject& o) { return o.getComponent<Button>()->click(); }
    void clickSlot(const std::string& code) { ASSERT_TRUE(press(slot(code))) << code; }
    // Goes through addGold and addRuby with the difference instead of writing the fields: from 100
    // gold to 40 it adds -60. The badge and slot marks are expected to be up to date right after
    // this call, without a frame in between.
    void setWallet(int gold, int ruby) {
        player().addGold(gold - player().gold);
        player().addRuby(ruby - player().ruby);
    }

    SkillData& skills() { return *hub().skillData; }
    const Skill& def(const std::string& code) { return *hub().skillDefine->getSkill(code); }
    // The raw saved string. Comparing it before and after shows that nothing in the stored skills
    // changed, not just the level of one skill.
    std::string storedSkills() { return prefs().getString(skills().storageKey()); }
    SkillTreeManager& manager() { return *tree->getComponent<SkillTreeManager>(); }
    // The badge belongs to the skills button of the main menu, not to the tree, so it is looked up
    // from the scene. badgeShown() reads the mark's own flag, whatever the state of its parents.
    std::string badgeCounter() { return text(*under(find("BtnSkills"), "Counter")); }
    bool badgeShown() { return under(find("BtnSkills"), "RedNote")->activeSelf(); }

    // Null until openTree() has run; `audio` below is likewise null until enterMenu() has run.
    GameObject* tree = nullptr;
    SilentAudioBackend* audio = nullptr;
};

// Empty subclasses give each group of tests its own suite name in the results while sharing one
// fixture. GoogleTest requires all tests of a suite to use the same fixture class.
class SkillTreeScreenTest : public SkillScreenTest {};
class SkillNotiferTest : public SkillScreenTest {};
class SkillLibraryTest : public SkillScreenTest {};

}  // namespace

TEST_F(SkillTreeScreenTest, RefusedPurchaseChangesNothingAndShowsThePanelOfTheMissingCurrency) {
    struct Case {
        int type;
        const char* button;
        const char* panel;
        const char* message;
    };
    // Type 0 pays with gold and type 1 with ruby, the same numbers callUpgardeSkill takes.
    const Case cases[] = {{0, "BtnGold", "NotEnoughGold", "Not Enough Gold!!!"},
                          {1, "BtnRuby", "NotEnoughRuby", "Not Enough Ruby!!!"}};
    enterMenu(0);
    openTree();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        clickSlot("NORMAL-ATK");
        const Skill& attack = def("NORMAL-ATK");
        // The price functions take the level the skill has now. The basic attack starts at level
        // 1, so index 1 is the price of going from 1 to 2.
        const int goldPrice = attack.getGoldNextLevel(1);
        const int rubyPrice = attack.getRubyNextLevel(1);
        // One short of the price in the currency asked for, plenty of the other.
        setWallet(c.type == 0 ? goldPrice - 1 : 100000, c.type == 1 ? rubyPrice - 1 : 100000);
        // These values are taken after the wallet is set, since a changed wallet also changes the
        // number of affordable upgrades. Whatever differs afterwards comes from the press.
        const std::string stored = storedSkills();
        const int count = skills().countCanUpgrade();
        const std::string counterShown = badgeCounter();
        const int plays = audio->playCount("PayGold") + audio->playCount("PayRuby");
        int upgrades = 0;
        SkillData::onUpgraded.subscribe([&](const std::string&, int) { ++upgrades; });

        // Pressable although short: pressing is how the player learns what is missing.
        ASSERT_TRUE(press(part(std::string("PreviewGroup/") + c.button)));
        EXPECT_TRUE(shown(c.panel));
        EXPECT_EQ(text(std::string(c.panel) + "/Message"), c.message);
        EXPECT_EQ(player().gold, c.type == 0 ? goldPrice - 1 : 100000);
        EXPECT_EQ(player().ruby, c.type == 1 ? rubyPrice - 1 : 100000);
        // Both heroes share one purse, so the two player records must still agree after the
        // refusal.
        EXPECT_EQ(hub().brakkon_playerData->gold, player().gold);
        EXPECT_EQ(hub().princessDark_playerData->gold, player().gold);
        EXPECT_EQ(storedSkills(), stored);
        EXPECT_EQ(skills().getASkill("NORMAL-ATK")->level, 1);
        EXPECT_EQ(text(*slot("NORMAL-ATK").findChild("Level")), "Lv.1/10");
        EXPECT_EQ(text("PreviewGroup/Level"), "Lv.1/10");
        EXPECT_EQ(skills().countCanUpgrade(), count);
        EXPECT_EQ(badgeCounter(), counterShown);
        EXPECT_EQ(upgrades, 0);
        EXPECT_EQ(audio->playCount("PayGold") + audio->playCount("PayRuby"), plays);

        ASSERT_TRUE(press(part(std::string(c.panel) + "/BtnOkNotEnough")));
        EXPECT_FALSE(shown(c.panel));
        // The event is static and the subscribed lambda holds a reference to this turn's
        // `upgrades`, so it is emptied before that variable goes out of scope.
        SkillData::onUpgraded.clear();
    }
}

TEST_F(SkillTreeScreenTest, DuringATourShortGoldIsTheShortGiftMessageInsteadOfThePanel) {
    enterMenu(0);
    openTree();
    // The tour is faked by replacing the hook that says whether one is running.
    SkillTreeManager::isTutorialing = [] { return true; };
    clickSlot("NORMAL-ATK");
    setWallet(0, 1000);
    ASSERT_TRUE(press(part("PreviewGroup/BtnGold")));
    EXPECT_FALSE(shown("NotEnoughGold"));
    ASSERT_NE(GiftPopup::ins.get(), nullptr);
    EXPECT_EQ(GiftPopup::ins->txtContent->text(), "Not Enough Gold!!!");
    EXPECT_EQ(skills().getASkill("NORMAL-ATK")->level, 1);
    // Ruby has no tour message of its own: its panel shows as ever.
    setWallet(100000, 0);
    ASSERT_TRUE(press(part("PreviewGroup/BtnRuby")));
    EXPECT_TRUE(shown("NotEnoughRuby"));
}

TEST_F(SkillTreeScreenTest, BuyingALevelRedrawsTheSlotThePricesTheMarksAndLightsTheNextLink) {
    enterMenu(0, 4);  // ADD-ATK (level 3) and ADD-HP (level 4) are open
    setWallet(100000, 1000);
    openTree();
    // A link has a dark and a light picture, of which one shows. This one lights up once ADD-ATK,
    // at its start, is bought; ADD-HP at its end is still at level 0 but within the hero's reach.
    GameObject& link = part("BrakkonTree/Line_ADD-ATK_ADD-HP");
    EXPECT_TRUE(link.findChild("Dark")->activeSelf());
    EXPECT_FALSE(link.findChild("Light")->activeSelf());  // nothing bought on this way yet

    clickSlot("ADD-ATK");
    const Skill& atk = def("ADD-ATK");
    EXPECT_EQ(text("PreviewGroup/Name"), atk.name);
    EXPECT_EQ(text("PreviewGroup/Level"), "Lv.0/10");
    // At Lv.0 the buttons show the prices at index 0, and after the purchase those at index 1. The
    // sum taken from the wallet is therefore the price shown before the press.
    EXPECT_EQ(text("BtnGold/Price"), std::to_string(atk.getGoldNextLevel(0)));
    EXPECT_EQ(text("BtnRuby/Price"), std::to_string(atk.getRubyNextLevel(0)));
    EXPECT_FALSE(shown("LevelNodes/Node0/Mark"));

    ASSERT_TRUE(press(part("PreviewGroup/BtnGold")));
    EXPECT_EQ(player().gold, 100000 - atk.getGoldNextLevel(0));
    EXPECT_EQ(audio->playCount("PayGold"), 1);
    EXPECT_EQ(text(*slot("ADD-ATK").findChild("Level")), "Lv.1/10");
    EXPECT_EQ(text("PreviewGroup/Level"), "Lv.1/10");
    EXPECT_EQ(text("BtnGold/Price"), std::to_string(atk.getGoldNextLevel(1)));
    EXPECT_EQ(text("BtnRuby/Price"), std::to_string(atk.getRubyNextLevel(1)));
    // Nodes count from 0, so Node i is marked once the level is above i: level 1 marks Node0 only,
    // level 2 adds Node1.
    EXPECT_TRUE(shown("LevelNodes/Node0/Mark"));
    EXPECT_FALSE(shown("LevelNodes/Node1/Mark"));
    EXPECT_TRUE(link.findChild("Light")->activeSelf());
    EXPECT_FALSE(link.findChild("Dark")->activeSelf());
    // The searched text stops right after the level, leaving the requirement fields open, and its
    // closing comma keeps level 1 from matching level 10.
    EXPECT_NE(storedSkills().find(R"({"code":"ADD-ATK","level":1,)"), std::string::npos) << storedSkills();
    // A link to a skill still out of the hero's reach stays dark whatever is bought before it.
    EXPECT_FALSE(part("BrakkonTree/Line_ADD-HP_ADD-DEF").findChild("Light")->activeSelf());

    ASSERT_TRUE(press(part("PreviewGroup/BtnRuby")));
    EXPECT_EQ(player().ruby, 1000 - atk.getRubyNextLevel(1));
    EXPECT_EQ(audio->playCount("PayRuby"), 1);
    EXPECT_EQ(text("PreviewGroup/Level"), "Lv.2/10");
    EXPECT_TRUE(shown("LevelNodes/Node1/Mark"));
    EXPECT_EQ(badgeCounter(), std::to_string(skills().countCanUpgrade()));
}

TEST_F(SkillTreeScreenTest, DetailTextsOfAttacksPassivesAndTheHealingSkill) {
    enterMenu(0, 20);
    openTree();
    const auto& define = *hub().skillDefine;
    for (const char* code : {"NORMAL-ATK", "ADD-ATK", "RESTORE-HP"}) {
        SCOPED_TRACE(code);
        clickSlot(code);
        const SkillSave& s = *skills().getASkill(code);
        const std::string shownText = text("PreviewGroup/Description");
        const Skill& skill = def(code);
        // rfind with start position 0 can match only at the very beginning, so this is a "starts
        // with" check for the description line.
        EXPECT_EQ(shownText.rfind(skill.des + "\n", 0), 0u);
        // A code without an active definition gives null and falls through to the passive
        // branches. Only attacks carry the third line, with the cooldown.
        if (const SkillActive* active = define.getActive(code)) {
            EXPECT_EQ(shownText, skill.des + "\n" + skill.getDetailSkill(s.level) + "\n" + active->getCoolDown(s.level));
        } else if (std::string(code) == "RESTORE-HP") {
            // HP per tick, not a percentage.
            EXPECT_EQ(shownText.find('%'), std::string::npos);
            EXPECT_NE(shownText.find(std::to_string(define.getPassive(code)->getEffectValue(s.level)) + " Point</color>"),
                      std::string::npos);
        } else {
            EXPECT_EQ(shownText, skill.des + "\n" + skill.getDetailSkill(s.level));
            EXPECT_NE(shownText.find("%</color>"), std::string::npos);
        }
    }
}

TEST_F(SkillTreeScreenTest, LockedSkillShowsTheLevelItWaitsForAndCannotBeBought) {
    enterMenu(0);
    setWallet(100000, 1000);
    openTree();
    GameObject& kenhkhi = slot("KENHKHI");
    EXPECT_TRUE(kenhkhi.findChild("Lock")->activeSelf());
    EXPECT_FALSE(kenhkhi.findChild("RedBadge")->activeSelf());
    // Levels are stored from 0 but shown from 1, hence the + 1: a levelReq of 9 reads as level 10,
    // which is also how the Require text counts.
    EXPECT_EQ(text(*kenhkhi.findChild("Level")), "Lv:" + std::to_string(def("KENHKHI").levelReq + 1));
    EXPECT_EQ(kenhkhi.findChild("Icon")->getComponent<Image>()->color, Color::rgba(0.3f, 0.3f, 0.3f, 1.0f));
    EXPECT_FALSE(slot("NORMAL-ATK").findChild("Lock")->activeSelf());
    EXPECT_EQ(slot("NORMAL-ATK").findChild("Icon")->getComponent<Image>()->color, Color::white());

    struct Case {
        const char* code;
        const char* require;
    };
    // The dash starts learned but still waits for its level: it says so too, instead of keeping the
    // text of the skill shown before it.
    const Case cases[] = {{"KENHKHI", "Reach to level 10 to unlock!"}, {"TORNADO", "Reach to level 4 to unlock!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        clickSlot(c.code);
        EXPECT_TRUE(shown("PreviewGroup/Require"));
        EXPECT_EQ(text("PreviewGroup/Require"), c.require);
        EXPECT_FALSE(shown("PreviewGroup/BtnGold"));
        EXPECT_FALSE(shown("PreviewGroup/BtnRuby"));
        EXPECT_FALSE(press(part("PreviewGroup/BtnGold")));

        const std::string stored = storedSkills();
        // Calls the manager directly, past the hidden buttons, to show that it refuses on its own.
        // The wallet could pay for either currency, so the refusal comes from the lock, and no
        // missing-currency panel may appear.
        manager().callUpgardeSkill(0);
        manager().callUpgardeSkill(1);
        EXPECT_EQ(player().gold, 100000);
        EXPECT_EQ(player().ruby, 1000);
        EXPECT_EQ(skills().getASkill(c.code)->level, 0);
        EXPECT_EQ(storedSkills(), stored);
        EXPECT_FALSE(shown("NotEnoughGold"));
    }
}

TEST_F(SkillTreeScreenTest, TopLevelShowsAllMarksAndNoButtons) {
    enterMenu(0);
    // The level is written straight into the save, so this has to happen before the tree is opened
    // and drawn.
    skills().getASkill("NORMAL-ATK")->level = 10;
    skills().save();
    openTree();
    clickSlot("NORMAL-ATK");
    EXPECT_EQ(text("PreviewGroup/Level"), "Lv.10/10");
    EXPECT_EQ(text(*slot("NORMAL-ATK").findChild("Level")), "Lv.10/10");
    EXPECT_FALSE(shown("PreviewGroup/BtnGold"));
    EXPECT_FALSE(shown("PreviewGroup/BtnRuby"));
    EXPECT_FALSE(shown("PreviewGroup/Require"));
    EXPECT_FALSE(slot("NORMAL-ATK").findChild("RedBadge")->activeSelf());
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(shown("LevelNodes/Node" + std::to_string(i) + "/Mark")) << i;
    const int gold = player().gold;
    // With no level above 10 to buy, the manager itself must take no gold, even when called
    // without a button.
    manager().callUpgardeSkill(0);
    EXPECT_EQ(player().gold, gold);
    EXPECT_EQ(skills().getASkill("NORMAL-ATK")->level, 10);
}

TEST_F(SkillTreeScreenTest, EachHeroSeesOnlyHerOwnTree) {
    enterMenu(1);
    openTree();
    // part() finds the other hero's tree although it is switched off, so the check is that it
    // exists but is inactive.
    EXPECT_FALSE(part("BrakkonTree").activeSelf());
    EXPECT_TRUE(part("PrincessDarkTree").activeInHierarchy());
    EXPECT_EQ(text(*slot("NORMAL-2").findChild("Level")), "Lv.1/10");
    clickSlot("NORMAL-2");
    EXPECT_EQ(text("PreviewGroup/Name"), def("NORMAL-2").name);
}

TEST_F(SkillTreeScreenTest, StripSlidesSidewaysOnlyWithinItsBounds) {
    enterMenu(0);
    openTree();
    GameObject& view = part("TreeView");
    auto* clamp = view.getComponent<LimitScrollSkill>();
    Transform& content = part("TreeView/Content").transform();
    struct Case {
        float dx;
        float x;
    };
    // The turns share one strip, and each drag starts where the last one ended. The strip begins
    // at its right bound, moves 100 to the left, is then stopped at -190 and finally at 173. The
    // vertical 35 in every drag must have no effect.
    for (const Case c : {Case{-100.0f, LimitScrollSkill::kMaxX - 100.0f}, Case{-5000.0f, -190.0f},
                         Case{+5000.0f, 173.0f}}) {
        PointerEventData e;
        e.delta = {c.dx, 35.0f};
        clamp->onDrag(e);
        EXPECT_FLOAT_EQ(content.localPosition.x, c.x) << c.dx;
        EXPECT_FLOAT_EQ(content.localPosition.y, 0.0f);
    }
    content.localPosition = {-900.0f, 40.0f, 0.0f};  // moved by anything else
    // No drag event is involved here: the bounds are also enforced by the frame itself, in both
    // directions.
    engine->step();
    EXPECT_FLOAT_EQ(content.localPosition.x, -190.0f);
    EXPECT_FLOAT_EQ(content.localPosition.y, 0.0f);
}

TEST_F(SkillNotiferTest, BadgeCountsWhatOneCurrencyCanBuyAndTheSlotMarkNeedsBoth) {
    enterMenu(0, 6);
    // The badge brought the requirement flags up to the hero's level and stored them at menu start.
    EXPECT_NE(storedSkills().find(R"({"code":"KORUNA","level":0,"levelReq":6,"conditions":[1,1,0]})"),
              std::string::npos)
        << storedSkills();
    ASSERT_NE(SkillNotifer::Instance.get(), nullptr);
    struct Case {
        int gold;
        int ruby;
    };
    // The counter is compared with a fresh countCanUpgrade() for empty, gold-only, ruby-only and
    // full wallets, each time straight after the wallet changes.
    for (const Case c : {Case{0, 0}, Case{500, 0}, Case{0, 12}, Case{100000, 0}, Case{100000, 100000}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.ruby) + " ruby");
        setWallet(c.gold, c.ruby);
        const int count = skills().countCanUpgrade();
        EXPECT_EQ(SkillNotifer::Instance->counter, count);
        EXPECT_EQ(badgeCounter(), std::to_string(count));
        EXPECT_EQ(badgeShown(), count >= 1);
    }
    // After the full wallet the count must be above zero; otherwise the comparisons above could
    // all have passed on zeros.
    EXPECT_GT(SkillNotifer::Instance->counter, 0);

    // Plenty of gold and no ruby: the menu badge counts, the slot's own mark does not show.
    openTree();
    // The tree is already open, so the slot's mark has to follow the wallet without the screen
    // being opened again.
    setWallet(100000, 0);
    EXPECT_GT(SkillNotifer::Instance->counter, 0);
    EXPECT_FALSE(slot("NORMAL-ATK").findChild("RedBadge")->activeSelf());
    setWallet(100000, 100000);
    EXPECT_TRUE(slot("NORMAL-ATK").findChild("RedBadge")->activeSelf());
    EXPECT_FALSE(slot("KENHKHI").findChild("RedBadge")->activeSelf());  // not open yet

    // Buying recounts: the last affordable level taken leaves nothing to count.
    const Skill& attack = def("NORMAL-ATK");
    // Exactly the price of the next level and no ruby. The purchase leaves both currencies at 0,
    // so no skill can be affordable and the badge must go out.
    setWallet(attack.getGoldNextLevel(1), 0);
    clickSlot("NORMAL-ATK");
    ASSERT_TRUE(press(part("PreviewGroup/BtnGold")));
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(SkillNotifer::Instance->counter, 0);
    EXPECT_FALSE(badgeShown());
}

TEST_F(SkillLibraryTest, OpensOnTheBasicAttackAndTurnsTheWheelAtMostTenDegreesAFrame) {
    enterMenu(0);
    openTree();
    ASSERT_TRUE(press(part("BtnLibrary")));
    GameObject* library = find("SkillLibrary");
    ASSERT_TRUE(library && library->activeInHierarchy());
    auto& lib = *library->getComponent<CharacterLibary>();
    auto nameShown = [&] { return under(library, "Name")->getComponent<Text>()->text(); };
    EXPECT_EQ(lib.current(), "NORMAL-ATK");
    EXPECT_EQ(nameShown(), def("NORMAL-ATK").name);
    EXPECT_EQ(under(library, "Description")->getComponent<Text>()->text(), def("NORMAL-ATK").des);

    struct Case {
        const char* code;
        float angle;
        int frames;  // the short way round at 10 degrees a frame
    };
    // The order matters, as each turn starts from the angle reached before. From 0 to -300 is 60
    // degrees the short way, so 6 frames; -300 to -120 is 180, so 18; -120 to -240 is 120, so 12;
    // and -240 to 0 is again 120, so 12.
    const Case cases[] = {{"KENHKHI", -300.0f, 6}, {"FAST-PUNCH", -120.0f, 18}, {"TORNADO", -240.0f, 12},
                          {"KORUNA", 0.0f, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(press(*under(library, std::string("Skill_") + c.code)));
        EXPECT_EQ(nameShown(), def(c.code).name);
        // The target is set by the press itself; the wheel only starts to follow with the frames
        // below.
        EXPECT_FLOAT_EQ(lib.targetAngle(), c.angle);
        int frames = 0;
        float before = lib.wheelRotation();
        // The exact comparison requires the wheel to land on the target without overshooting. The
        // limit of 60 frames ends the loop if it never does; half a turn, the longest way, needs
        // 18.
        while (lib.wheelRotation() != c.angle && frames < 60) {
            engine->step();
            ++frames;
            // Measured the short way round, so that a step across the full circle is not taken for
            // a large jump: -5 to -355 counts as 10 degrees, not 350.
            const float turned = std::fabs(CharacterLibary::shortestTurn(before, lib.wheelRotation()));
            EXPECT_LE(turned, 10.0f + 1e-3f);
            before = lib.wheelRotation();
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FLOAT_EQ(lib.wheelRotation(), c.angle);
    }

    // A passive is shown but is not on the wheel: the wheel stays.
    ASSERT_TRUE(press(*under(library, "Skill_ADD-HP")));
    EXPECT_EQ(nameShown(), def("ADD-HP").name);
    EXPECT_FLOAT_EQ(lib.targetAngle(), 0.0f);

    // The arrows walk round the wheel from the attack on top; a drag turns it by hand and letting go
    // picks the attack nearest the top.
    ASSERT_TRUE(press(*under(library, "BtnNext")));
    // A passive is on show at this point, so the first press goes to the attack on top, KORUNA at
    // angle 0, and the second moves on to FAST-SHOOT. Two steps back pass KORUNA again and reach
    // KENHKHI.
    EXPECT_EQ(lib.current(), "KORUNA");
    ASSERT_TRUE(press(*under(library, "BtnNext")));
    EXPECT_EQ(lib.current(), "FAST-SHOOT");
    ASSERT_TRUE(press(*under(library, "BtnPrev")));
    ASSERT_TRUE(press(*under(library, "BtnPrev")));
    EXPECT_EQ(lib.current(), "KENHKHI");
    // No frame has run since the arrows were pressed, so the wheel still has the 60 degrees from 0
    // to -300 to turn. That takes 6 frames, and 10 are enough.
    engine->runFrames(10);
    ASSERT_FLOAT_EQ(lib.wheelRotation(), -300.0f);
    // The chosen attack's icon sits at the top of the ring, upright, where a press finds it.
    const Vec2 top = under(library, "WheelIcon_KENHKHI")->getComponent<RectTransform>()->anchoredPosition();
    EXPECT_NEAR(top.x, 0.0f, 1e-3f);
    // The top of the ring has a negative y here, so the place straight above the centre is (0,
    // -ringRadius).
    EXPECT_NEAR(top.y, -lib.ringRadius, 1e-3f);
    EXPECT_FLOAT_EQ(under(library, "WheelIcon_KENHKHI")->transform().localEulerAngles.z, 0.0f);
    auto* wheel = under(library, "Wheel")->getComponent<SkillWheel>();
    PointerEventData e;
    // Half a degree per unit of drag: -70 gives -35 degrees, taking the wheel from -300 to -335.
    e.delta = {-70.0f, 0.0f};  // 35 degrees back
    wheel->onDrag(e);
    engine->runFrames(3);
    EXPECT_FLOAT_EQ(lib.wheelRotation(), -335.0f);  // held: the library does not fight the hand
    // Letting go at -335 leaves KENHKHI at -300 35 degrees away and KORUNA, at 0 or equally -360,
    // only 25 away, so KORUNA is picked.
    wheel->onEndDrag(e);
    EXPECT_EQ(lib.current(), "KORUNA");
    EXPECT_EQ(nameShown(), def("KORUNA").name);
}

TEST_F(SkillLibraryTest, SecondHeroBrowsesHerOwnSkills) {
    enterMenu(1);
    openTree();
    ASSERT_TRUE(press(part("BtnLibrary")));
    GameObject* library = find("SkillLibrary");
    auto& lib = *library->getComponent<CharacterLibary>();
    EXPECT_EQ(lib.current(), "NORMAL-2");
    // The first hero's attack must have no entry at all, not merely a hidden one, while the loop
    // below asks for an entry for every skill in this hero's save.
    EXPECT_EQ(under(library, "Skill_NORMAL-ATK"), nullptr);
    for (const auto& s : skills().skillSaves) EXPECT_NE(under(library, "Skill_" + s.code), nullptr) << s.code;
    // Pressing an icon on the wheel chooses the attack just as its list entry does, and the target
    // angle is set without waiting for a frame.
    ASSERT_TRUE(press(*under(library, "WheelIcon_ULTIMATE-SKILL")));
    EXPECT_EQ(lib.current(), "ULTIMATE-SKILL");
    EXPECT_FLOAT_EQ(lib.targetAngle(), -300.0f);
}
