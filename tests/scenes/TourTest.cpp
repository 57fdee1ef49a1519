// The home screen's guided tours through the real menu: the welcome tour of a fresh install, every
// other tour at the moment that offers it, skipping, and a tour whose element went missing.
#include <gtest/gtest.h>

#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/SkillTreeManager.h"
#include "items/CrafItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"
#include "ui/RateUs.h"
#include "ui/TutorialData.h"
#include "ui/TutorialManager.h"

using namespace zb;

namespace {

class TourTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        startGame();
    }
    void startGame() {
        engine->clock().pin(1798020000);
        registerGameScenes(engine->scenes());
        engine->scenes().loadScene("SelectCharacter");
        engine->step();
        click("BtnSelectBrakkon");
        ASSERT_TRUE(find("BrakkonButtons")->findChild("BtnPlay")->getComponent<Button>()->click());
        ASSERT_TRUE(engine->runUntil([&] { return scene() == "MainMenu"; }, 60));
        engine->step();
        engine->step();
    }
    void nameHero() {
        ASSERT_TRUE(find("EnterYourName")->findChild("Panel")->findChild("BtnOk")->getComponent<Button>()->click());
    }
    void tapKey(Key k) {
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    }
    void reloadMenu() {
        engine->scenes().loadScene("MainMenu");
        engine->step();
        engine->step();
    }
    std::string scene() { return engine->scenes().activeScene().name(); }
    GameObject* find(const std::string& name) {
        for (auto& o : engine->scenes().allObjects()) {
            if (o->name == name && o->activeInHierarchy()) return o.get();
        }
        for (auto& o : engine->scenes().allObjects()) {
            if (o->name == name) return o.get();
        }
        return nullptr;
    }
    void click(const std::string& name) {
        GameObject* o = find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->getComponent<Button>()->click()) << name;
    }
    TutorialManager& tours() { return *TutorialManager::ins; }
    // The button the shown step lights.
    Button* lit() {
        if (!TutorialManager::isTutorialing || !tours().currentSteps) return nullptr;
        return (*tours().currentSteps)[static_cast<std::size_t>(tours().curStepID)].button.get();
    }
    std::string message() { return find("TutorialMessage")->findChild("Content")->getComponent<Text>()->text(); }
    int status(int index) { return DataHolder::Instance()->tutorialData->tutorials[static_cast<std::size_t>(index)].status; }
    std::string stored() { return prefs().getString(DataHolder::Instance()->tutorialData->storageKey()); }
    void markDone(std::initializer_list<int> indexes) {
        for (int i : indexes) DataHolder::Instance()->tutorialData->tutorials[static_cast<std::size_t>(i)].status = 1;
        DataHolder::Instance()->tutorialData->save();
    }
    // Presses each lit button until the tour ends; the names of the buttons it lit.
    std::vector<std::string> walk() {
        std::vector<std::string> names;
        while (Button* b = lit()) {
            names.push_back(b->gameObject().name);
            EXPECT_TRUE(b->click());
            engine->step();
            if (names.size() > 10) break;
        }
        return names;
    }
};

TEST_F(TourTest, AFreshInstallMeetsTheWelcomeTourAndEachLitButtonLeadsOn) {
    // The name comes first; the tour follows its OK.
    EXPECT_FALSE(TutorialManager::isTutorialing);
    nameHero();
    ASSERT_TRUE(TutorialManager::isTutorialing);
    EXPECT_EQ(tours().currentType, TutorialType::START);
    EXPECT_EQ(tours().curStepID, 1);  // element 0 holds the place
    EXPECT_TRUE(find("TutorialCanvas")->activeInHierarchy());
    Button* play = lit();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->gameObject().name, "BtnStoryMap");
    EXPECT_EQ(message(), tours().starterSteps[1].content);

    // The lit button takes the pointer; the rest of the menu lies under the dimming.
    const Vec2 playAt = play->getComponent<RectTransform>()->worldRect().center();
    Graphic* top = Canvas::raycast(playAt);
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->gameObject().name == "BtnStoryMap" || top->transform().parent()->gameObject().name == "BtnStoryMap");
    const Vec2 settingsAt = find("BtnSetting")->getComponent<RectTransform>()->worldRect().center();
    EXPECT_EQ(Canvas::raycast(settingsAt)->gameObject().name, "TutorialDim");
    // The home screen's keys stand aside: S would open survival.
    engine->input().press(Key::S);
    engine->step();
    engine->input().release(Key::S);
    engine->step();
    EXPECT_FALSE(find("SurvivalPopup") && find("SurvivalPopup")->activeInHierarchy());

    // Enter presses the lit button as a click does.
    engine->input().press(Key::Enter);
    engine->step();
    engine->input().release(Key::Enter);
    engine->step();
    ASSERT_TRUE(lit());
    EXPECT_EQ(lit()->gameObject().name, "Level1-1");
    EXPECT_FALSE(play->gameObject().getComponent<Canvas>()->overrideSorting);
    EXPECT_EQ(walk(), (std::vector<std::string>{"Level1-1", "BtnPlayLevel"}));
    EXPECT_FALSE(TutorialManager::isTutorialing);
    EXPECT_EQ(status(0), TutorialData::kDone);
    EXPECT_NE(stored().find("\"status\":1"), std::string::npos);
    // The last press did what it always does: the first fight loads.
    EXPECT_TRUE(engine->runUntil([&] { return scene() == "GamePlay"; }, 120));
}

// A message that comes up over a running tour answers the keys itself: Backspace closes it, and the
// tour goes on under it without having taken the key.
TEST_F(TourTest, AMessageOverATourAnswersTheKeys) {
    tapKey(Key::Enter);
    ASSERT_TRUE(TutorialManager::isTutorialing);
    const int step = tours().curStepID;
    RateUs::ins->onShowEveryWhere();
    for (int i = 0; i < 30; ++i) engine->step();
    GameObject* prompt = find("Prompt");
    ASSERT_TRUE(prompt && prompt->activeInHierarchy());
    tapKey(Key::Backspace);
    for (int i = 0; i < 30; ++i) engine->step();
    EXPECT_FALSE(prompt->activeInHierarchy()) << "Backspace pressed its Later";
    EXPECT_TRUE(TutorialManager::isTutorialing) << "the key was not the tour's skip";
    EXPECT_EQ(tours().curStepID, step);
}

TEST_F(TourTest, ASkippedTourIsDoneForGood) {
    // The name's Enter brings the tour up without pressing its first button too.
    tapKey(Key::Enter);
    ASSERT_FALSE(find("EnterYourName")->activeInHierarchy());
    ASSERT_TRUE(TutorialManager::isTutorialing);
    EXPECT_EQ(tours().curStepID, 1);
    tapKey(Key::Backspace);
    EXPECT_FALSE(TutorialManager::isTutorialing);
    EXPECT_FALSE(find("TutorialCanvas")->activeInHierarchy());
    EXPECT_EQ(status(0), TutorialData::kDone);
    EXPECT_TRUE(find("BtnStoryMap")->getComponent<Button>()->interactable);
    restart();
    startGame();
    EXPECT_FALSE(TutorialManager::isTutorialing);
    reloadMenu();
    EXPECT_FALSE(TutorialManager::isTutorialing);
}

TEST_F(TourTest, EachTourComesAtTheMomentThatOffersIt) {
    nameHero();
    click("BtnSkipTour");
    struct Case {
        const char* press;
        int index;
        TutorialType type;
        std::vector<std::string> lit;
    };
    const Case cases[] = {
        {"BtnShop", 1, TutorialType::SHOP_EVENT, {"BtnTabRuby", "BtnTabBundles", "BtnClose"}},
        {"BtnMission", 5, TutorialType::MISSION_VIDGIFT, {"BtnTabMissions", "BtnTabAchievements", "BtnClose"}},
        {"BtnAccessories", 4, TutorialType::ACESSORIES, {"BtnTabInventory", "BtnClose", "BtnTabCraft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        click(c.press);
        ASSERT_TRUE(TutorialManager::isTutorialing);
        EXPECT_EQ(tours().currentType, c.type);
        // The skill tree's and the crafter's tour reactions follow the tour.
        EXPECT_TRUE(SkillTreeManager::isTutorialing());
        EXPECT_TRUE(CrafItem::isTutorialing());
        EXPECT_EQ(walk(), c.lit);
        EXPECT_EQ(status(c.index), TutorialData::kDone);
        EXPECT_FALSE(SkillTreeManager::isTutorialing());
        reloadMenu();
        click(c.press);
        EXPECT_FALSE(TutorialManager::isTutorialing);
        reloadMenu();
    }

    // The upgrade tour once a level was passed; its end offers the starter pack.
    DataHolder::Instance()->playerData->totalLevelPassed = 1;
    reloadMenu();
    ASSERT_TRUE(TutorialManager::isTutorialing);
    EXPECT_EQ(tours().currentType, TutorialType::UPGRADE);
    EXPECT_EQ(walk(), (std::vector<std::string>{"BtnUpgrade", "BtnTabJewelry", "BtnClose"}));
    EXPECT_TRUE(find("StarterPack")->activeInHierarchy());
    click("BtnCloseStarterPack");

    // The skill tour from the stored level index 2 (shown as level 3), never before.
    DataHolder::Instance()->playerData->level = 1;
    reloadMenu();
    EXPECT_FALSE(TutorialManager::isTutorialing);
    tours().setType(3);
    EXPECT_EQ(tours().currentType, TutorialType::NONE);
    DataHolder::Instance()->playerData->level = 2;
    reloadMenu();
    ASSERT_TRUE(TutorialManager::isTutorialing);
    EXPECT_EQ(tours().currentType, TutorialType::SKILL);
    const std::vector<std::string> skillTour = walk();
    ASSERT_EQ(skillTour.size(), 3u);
    EXPECT_EQ(skillTour[0], "BtnSkills");
    EXPECT_EQ(skillTour[1].rfind("Slot_", 0), 0u);
    EXPECT_EQ(skillTour[2], "BtnClose");
    EXPECT_TRUE(DataHolder::Instance()->tutorialData->doneAllTutorial());
}

TEST_F(TourTest, SkippingTheUpgradeTourStillOffersTheStarterPack) {
    nameHero();
    click("BtnSkipTour");
    DataHolder::Instance()->playerData->totalLevelPassed = 1;
    reloadMenu();
    ASSERT_EQ(tours().currentType, TutorialType::UPGRADE);
    click("BtnUpgrade");  // its first step, then skipped halfway
    click("BtnSkipTour");
    EXPECT_EQ(status(2), TutorialData::kDone);
    EXPECT_TRUE(find("StarterPack")->activeInHierarchy());
    // The lit button the skip left is back to what it was, under no layer of its own.
    EXPECT_FALSE(find("BtnTabJewelry")->getComponent<Canvas>()->overrideSorting);
}

TEST_F(TourTest, ATourWhoseElementIsGoneIsSkippedAndLogged) {
    nameHero();
    click("BtnSkipTour");
    click("BtnShop");
    ASSERT_EQ(lit()->gameObject().name, "BtnTabRuby");
    find("BtnTabBundles")->setActive(false);  // as if the screen had changed
    ASSERT_TRUE(lit()->click());
    EXPECT_FALSE(TutorialManager::isTutorialing);
    EXPECT_FALSE(find("TutorialCanvas")->activeInHierarchy());
    EXPECT_TRUE(engine->log().contains("tutorial SHOP_EVENT: the element of step 2 is missing or hidden; tour skipped"));
    EXPECT_EQ(status(1), TutorialData::kNotDone);
    // The screen under it works as before.
    click("BtnTabRuby");
}

}  // namespace
