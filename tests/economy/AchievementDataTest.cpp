/*
 * Tests stepped achievements: progress is reported by code, each claim pays the current step's
 * gift, and the next step asks for more and pays more. Most tests bind a small definition set
 * directly to the data, so the rules run without a hub. Others check that unsound definitions are
 * dropped and that the shipped content agrees with the codes the game reports. The last test uses
 * a hub to show that a claim really reaches the player's wallet.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>

#include "economy/AchievementData.h"
#include "economy/AchievementDefine.h"
#include "platform/store/PrefStore.h"
#include "economy/ContentRoundTrip.h"
#include "items/ItemHub.h"
#include "support/TestEngine.h"

namespace {

// Builds a definition whose target at step s is number + s * numberStep and whose gift is gift + s
// * giftStep rubies. With 10, 20, 5, 3 the targets run 10, 30, 50 and the gifts 5, 8, 11.
Achievement achievement(const std::string& code, int number, int numberStep, int gift, int giftStep) {
    Achievement a;
    a.code = code;
    a.detail = "Reach #VALUE";
    a.number = number;
    a.numberStep = numberStep;
    a.gift.code = "RUBY";
    a.gift.type = static_cast<int>(ShopItemType::RUBY);
    a.gift.number = gift;
    a.giftValueStep = giftStep;
    return a;
}

class AchievementDataTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto d = std::make_shared<AchievementDefine>();
        d->achievements = {achievement("KILL-MONSTER", 10, 20, 5, 3), achievement("REACH-LEVEL", 4, 5, 20, 10)};
        define = d;
        // Bound before initFirstTime, which creates one save for each definition in use; without a
        // binding the data would turn to the hub's definitions, and this fixture sets up none.
        data.useDefinitions(define);
        data.initFirstTime();
    }
    const Achievement& kills() { return define->achievements[0]; }
    // Dereferenced without a check, so it relies on initFirstTime having made a save for this
    // code.
    const AchievementSave& killSave() { return *data.getAchievementSave("KILL-MONSTER"); }

    std::shared_ptr<const AchievementDefine> define;
    AchievementData data;
};

TEST_F(AchievementDataTest, StepsRaiseTargetAndGiftAndProgressCarriesOver) {
    data.addDone(nullptr, "KILL-MONSTER", 35);
    EXPECT_EQ(killSave().getCurNumber(nullptr), 0) << "no hub: a lookup by code finds nothing";
    // Passing the definition directly avoids the lookup by code, so targets, gifts and texts can
    // be read without a hub.
    EXPECT_EQ(killSave().getCurNumber(&kills()), 10);
    EXPECT_EQ(killSave().status, AchievementSave::kClaimable);

    struct Step {
        int target, gift, statusAfter;
    };
    // Targets 10, 30, 50; gifts 5, 8, 11. With 35 done, step 2 is claimable at once, step 3 is not.
    const Step steps[] = {{10, 5, AchievementSave::kClaimable}, {30, 8, AchievementSave::kClaimed}};
    // A claim moves on one step and keeps the 35 done. After the first claim 35 >= 30, so the
    // status is claimable again; after the second 35 < 50, so it rests at claimed.
    for (const auto& s : steps) {
        EXPECT_EQ(killSave().getCurNumber(&kills()), s.target);
        auto paid = data.reward(kills());
        ASSERT_TRUE(paid.has_value());
        EXPECT_EQ(paid->number, s.gift) << "the message names the amount just granted";
        EXPECT_EQ(paid->code, "RUBY");
        EXPECT_EQ(killSave().status, s.statusAfter);
    }
    EXPECT_EQ(killSave().curStep, 2);
    EXPECT_EQ(killSave().getCurNumber(&kills()), 50);
    EXPECT_EQ(killSave().getCurGift(&kills()).number, 11);
    EXPECT_EQ(killSave().getCurProcessString(&kills()), "35/50");
    // Progress is measured from zero rather than from the previous target: 35 / 50 = 0.7.
    EXPECT_FLOAT_EQ(killSave().getCurProcessFloat(&kills()), 0.7f);
    EXPECT_FALSE(data.reward(kills()).has_value()) << "step 3 is not reached";
    EXPECT_EQ(killSave().curStep, 2);

    // 35 + 15 = 50 meets the third target exactly, so reaching a target is enough and a claimed
    // entry becomes claimable again.
    data.addDone(nullptr, "KILL-MONSTER", 15);
    EXPECT_EQ(killSave().status, AchievementSave::kClaimable);
    EXPECT_EQ(data.countCanReward(), 1);

    // No save is called in this test, so a match proves that reports and claims store themselves.
    AchievementData stored;
    stored.loadFromPref();
    EXPECT_TRUE(stored.sameValues(data));
}

TEST_F(AchievementDataTest, ReachLevelNamesTheLevelThePlayerSees) {
    const AchievementSave& level = *data.getAchievementSave("REACH-LEVEL");
    // The target is 4 but the text says 5: levels count from 0 inside and from 1 on screen. Only
    // REACH-LEVEL is shifted, as the kill text below keeps its 10.
    EXPECT_EQ(level.getCurDetail(&define->achievements[1]), "Reach 5");
    EXPECT_EQ(killSave().getCurDetail(&kills()), "Reach 10");
}

TEST_F(AchievementDataTest, UnknownCodesAndUnreachedStepsChangeNothing) {
    int changes = 0;
    AchievementData::onChanged.subscribe([&] { ++changes; });
    data.addDone(nullptr, "KILL-MONS", 1);  // a mission code
    EXPECT_EQ(changes, 0);
    // An unknown code must not even write the record, so the key is still absent.
    EXPECT_FALSE(prefs().hasKey(data.storageKey()));

    // One short of the target of 10: the progress counts and is announced, but nothing can be
    // claimed.
    data.addDone(nullptr, "KILL-MONSTER", 9);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(killSave().status, AchievementSave::kInProgress);
    EXPECT_FALSE(data.reward(kills()).has_value());
    EXPECT_EQ(killSave().curStep, 0);
    // A definition with no save in this data has no step to claim, so reward gives nothing back.
    Achievement stranger = achievement("NOT-HELD", 1, 1, 1, 1);
    EXPECT_FALSE(data.reward(stranger).has_value());
}

TEST_F(AchievementDataTest, AnAchievementThatWouldPayWithoutEndIsLeftOut) {
    AchievementDefine defs;
    defs.achievements = {achievement("KILL-MONSTER", 10, 20, 5, 3),
                         achievement("PASS-LEVEL", 10, 0, 5, 3),   // the next step claimable at once, forever
                         achievement("UP-ARMOR", 10, -5, 5, 3),    // each step easier than the last
                         achievement("UP-SHOE", 10, 5, 5, -2),     // a gift that shrinks to a charge
                         achievement("UP-PANTS", -1, 5, 5, 3)};
    defs.dropUnsound(nullptr);
    ASSERT_EQ(defs.achievements.size(), 1u);
    EXPECT_EQ(defs.achievements[0].code, "KILL-MONSTER");

    // A stored step far beyond any play saturates instead of wrapping to a small target.
    AchievementSave far;
    far.code = "KILL-MONSTER";
    far.curStep = 1 << 30;
    // The exact target is 10 + 2^30 * 20, about 21 billion. In 32 bits the product would wrap to 0
    // and leave a target of 10, an easy claim with a huge gift step, hence the clamp to the
    // largest int.
    EXPECT_EQ(far.getCurNumber(&kills()), std::numeric_limits<int>::max());
    EXPECT_FALSE(far.canReward(&kills()));
}

TEST_F(AchievementDataTest, ShippedContentIsCompleteAndConsistent) {
    AchievementData shipped;
    econtest::expectRoundTrip(shipped, "Records/" + shipped.storageKey());

    AchievementDefine defs;
    ASSERT_TRUE(defs.load());
    // Every code the game reports to the achievements has one, and each counts a reported code.
    const std::set<std::string> reported = {"KILL-MONSTER", "PASS-LEVEL", "REACH-LEVEL", "UP-ARMOR",
                                            "UP-GLOVER",    "UP-PANTS",   "UP-SHOE"};
    for (const auto& code : reported) EXPECT_NE(defs.getAchievement(code), nullptr) << code;
    std::set<std::string> codes;
    for (const auto& a : defs.achievements) {
        EXPECT_TRUE(reported.count(a.code)) << a.code << " is never reported";
        // insert reports false in second when the code was already there, which exposes a
        // duplicate definition.
        EXPECT_TRUE(codes.insert(a.code).second) << "duplicate " << a.code;
        EXPECT_GT(a.number, 0) << a.code;
        EXPECT_GT(a.numberStep, 0) << a.code << ": every step must ask for more";
        econtest::expectGrantable(a.gift, a.code);
        EXPECT_GE(a.giftValueStep, 0) << a.code;
        // The text needs the mark because the current target is written in its place.
        EXPECT_NE(a.detail.find(Mission::kValueMark), std::string::npos) << a.code;
    }
    // The shipped record must list the same codes in the same order as the definitions, with no
    // progress, so a new player starts with one untouched save per achievement.
    ASSERT_EQ(shipped.achievements.size(), defs.achievements.size());
    for (std::size_t i = 0; i < defs.achievements.size(); ++i) {
        EXPECT_EQ(shipped.achievements[i].code, defs.achievements[i].code);
        EXPECT_EQ(shipped.achievements[i].curStep, 0);
        EXPECT_EQ(shipped.achievements[i].done, 0);
        EXPECT_EQ(shipped.achievements[i].status, AchievementSave::kInProgress);
    }
}

}  // namespace

namespace {

using AchievementClaimTest = itemtest::HubTest;

TEST_F(AchievementClaimTest, AClaimPaysTheStepsGiftThroughTheHub) {
    auto defs = std::make_shared<AchievementDefine>();
    ASSERT_TRUE(defs->load());
    // Set before initFirstTime, because the data reads the hub's definitions when it creates its
    // saves.
    hub->achievementDefine = defs;
    AchievementData data;  // no definitions bound: the hub's are used
    data.initFirstTime();
    ASSERT_EQ(data.achievements.size(), defs->achievements.size());

    const Achievement& level = *defs->getAchievement("REACH-LEVEL");
    // Each report adds 1, so level.number reports reach the first target exactly.
    for (int i = 0; i < level.number; ++i) data.addDone(nullptr, "REACH-LEVEL", 1);
    const AchievementSave& save = *data.getAchievementSave("REACH-LEVEL");
    // Unlike in the tests without a hub, a null definition works here, as the save finds its own
    // through the hub by code.
    ASSERT_TRUE(save.canReward(nullptr));
    EXPECT_EQ(save.getCurDetail(nullptr), "Reach hero level " + std::to_string(level.number + 1));

    const int ruby = player().ruby;
    auto paid = data.reward(level);
    ASSERT_TRUE(paid.has_value());
    // Compared as a difference, so the test does not depend on how many rubies the player starts
    // with.
    EXPECT_EQ(player().ruby - ruby, level.gift.number);
    // Progress equals the first target and numberStep is positive, so the second step is still out
    // of reach and the save rests at claimed.
    EXPECT_EQ(save.status, AchievementSave::kClaimed);
    EXPECT_EQ(save.getCurGift(nullptr).number, level.gift.number + level.giftValueStep);
}

}  // namespace
