// The missions screen through the real main menu: claims pay once, achievement steps carry over,
// the home badge agrees with the claim buttons, the chain mission and the daily reset.
#include <gtest/gtest.h>

#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/AchievementData.h"
#include "economy/AchievementSlot.h"
#include "economy/MissionData.h"
#include "economy/MissionNotifer.h"
#include "economy/MissionSlot.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"
#include "ui/GiftPopup.h"

using namespace zb;

namespace {

constexpr std::time_t kChristmasNoon = 1798200000;  // 2026-12-25 12:00 UTC
constexpr long long kDay = 24 * 3600;

class MissionScreenTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        start(kChristmasNoon);
    }
    // The game started at that time: the hero choice, its play button and the menu.
    void start(std::time_t now) {
        engine->clock().pin(now);
        registerGameScenes(engine->scenes());
        engine->scenes().loadScene("SelectCharacter");
        engine->step();
        zbtest::finishMenuTours();
        click("BtnSelectBrakkon");
        ASSERT_TRUE(find("BrakkonButtons")->findChild("BtnPlay")->getComponent<Button>()->click());
        ASSERT_TRUE(
            engine->runUntil([&] { return engine->scenes().activeScene().name() == "MainMenu"; }, 60));
        engine->step();
        // A first start asks for the player's name.
        if (GameObject* entry = find("EnterYourName"); entry && entry->activeInHierarchy()) {
            ASSERT_TRUE(entry->findChild("Panel")->findChild("BtnOk")->getComponent<Button>()->click());
            engine->step();
        }
    }
    GameObject* find(const std::string& name) {
        for (auto& o : engine->scenes().allObjects()) {
            if (o->name == name && !o->isDestroyed()) return o.get();
        }
        return nullptr;
    }
    bool click(const std::string& name) {
        GameObject* o = find(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->getComponent<Button>()->click();
    }
    void tapKey(Key k) {
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    }
    std::string text(GameObject* row, const std::string& child) {
        GameObject* o = row ? row->findChild(child) : nullptr;
        Text* t = o ? o->getComponent<Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    std::string message() {
        GiftPopup* popup = GiftPopup::ins.get();
        return popup && popup->txtContent ? popup->txtContent->text() : "<none>";
    }
    Button* claim(const std::string& buttonName) {
        GameObject* o = find(buttonName);
        return o ? o->getComponent<Button>() : nullptr;
    }
    bool claimable(const std::string& buttonName) {
        Button* b = claim(buttonName);
        return b && b->interactable && b->gameObject().activeSelf();
    }
    // The claim buttons a player could press on either tab (the hidden tab's rows count as they
    // would stand once shown).
    int enabledClaims() {
        int n = 0;
        for (auto& o : engine->scenes().allObjects()) {
            if (o->isDestroyed() || !o->activeSelf()) continue;
            Button* b = nullptr;
            if (auto* s = o->getComponent<MissionSlot>()) b = s->claimBtn.get();
            if (auto* s = o->getComponent<AchievementSlot>()) b = s->claimBtn.get();
            if (b && b->interactable && b->gameObject().activeSelf()) ++n;
        }
        return n;
    }
    int badge() { return MissionNotifer::Instance ? MissionNotifer::Instance->counter : -1; }
    // The first row the list shows.
    std::string topRow(const std::string& list) {
        GameObject* content = find(list)->findChild("Content");
        for (Transform* t : content->transform().children()) {
            if (t->gameObject().activeSelf()) return t->gameObject().name;
        }
        return "";
    }
    DataHolder& hub() { return *DataHolder::Instance(); }
    PlayerData& player() { return *hub().playerData; }
    void report(const char* code, int times = 1) {
        for (int i = 0; i < times; ++i) {
            hub().missionData->addDone(nullptr, code, 1);
            hub().achievementData->addDone(nullptr, code, 1);
        }
    }
};

TEST_F(MissionScreenTest, AMissionIsClaimedOnceAndOnlyOnce) {
    report("UP-ARMOR");  // one armour upgrade: the mission's target
    tapKey(Key::M);
    ASSERT_TRUE(find("Missions")->activeInHierarchy());
    EXPECT_EQ(topRow("MissionList"), "Mission_UP-ARMOR") << "the claimable row leads";
    GameObject* row = find("Mission_UP-ARMOR");
    EXPECT_EQ(text(row, "Description"), "Upgrade an armor 1 time");
    EXPECT_EQ(text(row, "Progress"), "1/1");
    EXPECT_EQ(text(row, "GiftAmount"), "800");
    const int badgeBefore = badge();
    const int gold = player().gold;

    ASSERT_TRUE(click("BtnClaimMission_UP-ARMOR"));
    EXPECT_FALSE(click("BtnClaimMission_UP-ARMOR")) << "the button is gone after the claim";
    // A second claim reaching the row anyway (a key and a click in one frame) is refused by the record.
    row->getComponent<MissionSlot>()->reward();
    EXPECT_EQ(player().gold, gold + 800) << "paid once";
    EXPECT_EQ(message(), "You receive: 800");
    EXPECT_FALSE(claim("BtnClaimMission_UP-ARMOR")->gameObject().activeSelf());
    EXPECT_TRUE(row->findChild("Claimed")->activeSelf());
    EXPECT_EQ(topRow("MissionList"), "Mission_UP-ARMOR") << "a claim does not re-order the rows";
    EXPECT_EQ(badge(), badgeBefore - 1);

    // Keys inside: Down scrolls the list, Tab turns to the achievements, an arrow back, Backspace
    // closes.
    tapKey(Key::Down);
    EXPECT_GT(find("MissionList")->getComponent<ScrollView>()->scrollOffset().y, 0.0f);
    tapKey(Key::Tab);
    EXPECT_TRUE(find("AchievementsPage")->activeInHierarchy());
    tapKey(Key::Left);
    EXPECT_TRUE(find("MissionsPage")->activeInHierarchy());
    tapKey(Key::Backspace);
    EXPECT_FALSE(find("Missions")->activeInHierarchy());
}

TEST_F(MissionScreenTest, AnAchievementsNextStepCarriesTheProgressOver) {
    // Wins 10 then +10 a step, 10 ruby then +5: 25 wins reach two steps.
    report("PASS-LEVEL", 25);
    click("BtnMission");
    click("BtnTabAchievements");
    GameObject* row = find("Achievement_PASS-LEVEL");
    ASSERT_TRUE(row);
    EXPECT_EQ(topRow("AchievementList"), "Achievement_PASS-LEVEL");
    EXPECT_EQ(text(row, "Description"), "Win 10 levels");
    EXPECT_EQ(text(row, "Progress"), "25/10");
    const int ruby = player().ruby;

    ASSERT_TRUE(click("BtnClaimAchievement_PASS-LEVEL"));
    EXPECT_EQ(player().ruby, ruby + 10);
    EXPECT_EQ(message(), "You receive: 10") << "the step just claimed, not the next";
    EXPECT_EQ(text(row, "Description"), "Win 20 levels");
    EXPECT_EQ(text(row, "Progress"), "25/20");
    EXPECT_EQ(text(row, "GiftAmount"), "15");
    EXPECT_TRUE(claimable("BtnClaimAchievement_PASS-LEVEL")) << "the progress already reaches step two";

    ASSERT_TRUE(click("BtnClaimAchievement_PASS-LEVEL"));
    EXPECT_EQ(player().ruby, ruby + 25);
    EXPECT_EQ(message(), "You receive: 15");
    EXPECT_EQ(text(row, "Progress"), "25/30");
    EXPECT_FALSE(claimable("BtnClaimAchievement_PASS-LEVEL"));
}

TEST_F(MissionScreenTest, TheBadgeCountsTheClaimButtonsOfBothTabs) {
    click("BtnMission");
    auto agree = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(badge(), enabledClaims());
    };
    agree("nothing done");
    // Progress while the screen is up: a win counts for a mission and an achievement.
    report("UP-GLOVER");
    agree("a gloves upgrade");
    report("PASS-LEVEL", 10);
    agree("ten wins");
    EXPECT_EQ(badge(), 3) << "gloves mission, wins mission, wins achievement";
    // Enter claims the first reward in the missions' order, and only here: the home screen's Enter
    // (the story map) stands aside while the screen is up.
    tapKey(Key::Enter);
    EXPECT_FALSE(claimable("BtnClaimMission_PASS-LEVEL"));
    EXPECT_TRUE(claimable("BtnClaimMission_UP-GLOVER"));
    EXPECT_FALSE(find("SelectLevel")->activeInHierarchy());
    agree("the wins mission claimed");
    click("BtnTabAchievements");
    ASSERT_TRUE(click("BtnClaimAchievement_PASS-LEVEL"));
    agree("the wins achievement claimed");
    click("BtnTabMissions");
    ASSERT_TRUE(click("BtnClaimMission_UP-GLOVER"));
    agree("everything claimed");
    EXPECT_EQ(badge(), 0);
}

TEST_F(MissionScreenTest, CompleteAllCompletesThroughTheOtherMissions) {
    // "COMPLETE-ALL" asks for five other missions; the kills do not count until their mission is done.
    report("KILL-MONS", 59);
    for (const char* code : {"UP-ARMOR", "UP-GLOVER", "UP-PANTS", "UP-SHOE"}) report(code);
    click("BtnMission");
    GameObject* row = find("Mission_COMPLETE-ALL");
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row, "Progress"), "4/5");
    EXPECT_FALSE(claimable("BtnClaimMission_COMPLETE-ALL"));

    report("KILL-MONS");  // the sixtieth kill completes the fifth mission
    EXPECT_EQ(text(row, "Progress"), "5/5");
    const int ruby = player().ruby;
    ASSERT_TRUE(click("BtnClaimMission_COMPLETE-ALL"));
    EXPECT_EQ(player().ruby, ruby + 15);
    EXPECT_EQ(badge(), enabledClaims());
}

TEST_F(MissionScreenTest, ANewDayClearsTheMissionsButNotTheAchievements) {
    report("UP-ARMOR");
    report("KILL-MONS", 7);
    report("KILL-MONSTER", 7);
    click("BtnMission");
    ASSERT_TRUE(click("BtnClaimMission_UP-ARMOR"));

    // The game started again the next day.
    restart();
    start(kChristmasNoon + kDay);
    click("BtnMission");
    EXPECT_EQ(text(find("Mission_UP-ARMOR"), "Progress"), "0/1");
    EXPECT_FALSE(find("Mission_UP-ARMOR")->findChild("Claimed")->activeSelf());
    EXPECT_EQ(text(find("Mission_KILL-MONS"), "Progress"), "0/60");
    EXPECT_EQ(text(find("Achievement_KILL-MONSTER"), "Progress"), "7/100");
    EXPECT_EQ(text(find("Achievement_UP-ARMOR"), "Progress"), "1/5");

    // The same day once more: nothing is cleared.
    report("UP-ARMOR");
    restart();
    start(kChristmasNoon + kDay + 3600);
    click("BtnMission");
    EXPECT_TRUE(claimable("BtnClaimMission_UP-ARMOR"));
}

TEST_F(MissionScreenTest, AStoredRecordThatDoesNotMatchTheMissionsIsUsedAsFarAsItIsSound) {
    // A record of another version: a retired mission, an entry twice, most missions missing, and
    // progress beyond the target.
    prefs().setString("MissionDataMain",
                      R"({"str":"Main","missions":[{"code":"RETIRED","done":3,"status":0},)"
                      R"({"code":"UP-ARMOR","done":1,"status":0},{"code":"UP-ARMOR","done":1,"status":0},)"
                      R"({"code":"KILL-MONS","done":90,"status":-1}]})");
    prefs().setString(
        "AchievementDataMain",
        R"({"str":"Main","achievements":[{"code":"PASS-LEVEL","curStep":-3,"done":0,"status":0}]})");
    restart();
    start(kChristmasNoon);
    click("BtnMission");

    MissionData& missions = *hub().missionData;
    EXPECT_EQ(missions.getMission("KILL-MONS")->done, 60);
    EXPECT_NE(missions.getMission("CRAFT"), nullptr) << "a missing mission gets a fresh entry";
    EXPECT_EQ(find("Mission_RETIRED"), nullptr) << "no row for a mission the game no longer has";
    EXPECT_TRUE(Engine::current().log().contains("second entry of \"UP-ARMOR\""));

    const int gold = player().gold;
    ASSERT_TRUE(click("BtnClaimMission_UP-ARMOR"));
    find("Mission_UP-ARMOR")->getComponent<MissionSlot>()->reward();
    EXPECT_EQ(player().gold, gold + 800) << "the entry kept twice pays once";
    // A step count below 0 would lower the target and the gift: it starts again at step 0.
    EXPECT_EQ(text(find("Achievement_PASS-LEVEL"), "Progress"), "0/10");
    EXPECT_EQ(badge(), enabledClaims());
}

}  // namespace
