/*
 * Checks the daily missions from definition to claim. Reported codes go through addDone, which
 * raises an entry's progress up to its target and turns it claimable; reward then moves it to
 * claimed, and initFirstTime starts a new day. One chain mission counts the other missions as they
 * complete. MissionData needs its definitions before progress can be judged, so the fixture hands
 * them over before the first reset. Further tests cover the filtering of bad definitions and the
 * shipped content.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>

#include "economy/ContentRoundTrip.h"
#include "economy/MissionData.h"
#include "economy/MissionDefine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

// Builds a mission that passes as sound: it has a code, a positive target and a gift of 100 gold.
// Tests that need a bad one spoil a single part of it.
Mission mission(const std::string& code, int target) {
    Mission m;
    m.code = code;
    m.detail = "Do it #VALUE times";
    m.number = target;
    m.gift.code = "GOLD";
    m.gift.number = 100;
    return m;
}

// Holds five missions: four ordinary ones and the chain mission, whose target of 3 can be met
// while one ordinary mission is still open.
class MissionDataTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto d = std::make_shared<MissionDefine>();
        d->missions = {mission("KILL-MONS", 10), mission("PASS-LEVEL", 2), mission("CRAFT", 1),
                       mission("UP-SKILL", 1), mission(MissionData::kCompleteAll, 3)};
        define = d;
        // Must come before initFirstTime, which builds one entry per definition. Without
        // definitions there would be no entries to look up.
        data.useDefinitions(define);
        data.initFirstTime();
    }
    // Dereferences the lookup without a check, so it is meant for codes the fixture has defined.
    const MissionSave& entry(const std::string& code) { return *data.getMission(code); }

    std::shared_ptr<const MissionDefine> define;
    MissionData data;
};

TEST_F(MissionDataTest, ProgressIsClampedAtTheTargetAndStopsOnceComplete) {
    // Twelve single reports against a target of 10: the last two must neither raise the count nor
    // change the status.
    for (int i = 0; i < 12; ++i) data.addDone(nullptr, "KILL-MONS", 1);
    EXPECT_EQ(entry("KILL-MONS").done, 10);
    EXPECT_EQ(entry("KILL-MONS").status, MissionSave::kClaimable);

    ASSERT_TRUE(data.reward("KILL-MONS"));
    // Progress reported after the claim must not make the mission claimable a second time.
    data.addDone(nullptr, "KILL-MONS", 5);
    EXPECT_EQ(entry("KILL-MONS").done, 10);
    EXPECT_EQ(entry("KILL-MONS").status, MissionSave::kClaimed);

    // Every report is saved at once.
    MissionData stored;
    // A separate object reads the store, so matching values prove that the last change was written
    // without an explicit save.
    stored.loadFromPref();
    EXPECT_TRUE(stored.sameValues(data));
}

TEST_F(MissionDataTest, CompleteAllCountsCompletedMissionsNotTheirProgress) {
    // Nine of ten is still incomplete, so this mission adds nothing to the chain count yet.
    data.addDone(nullptr, "KILL-MONS", 9);
    data.addDone(nullptr, "CRAFT", 1);
    data.addDone(nullptr, "CRAFT", 1);  // already complete: counts once
    data.addDone(nullptr, "UP-SKILL", 1);
    // CRAFT and UP-SKILL are complete, which makes 2. Counting reports instead of completions
    // would give a higher number.
    EXPECT_EQ(entry(MissionData::kCompleteAll).done, 2);
    EXPECT_EQ(entry(MissionData::kCompleteAll).status, MissionSave::kInProgress);

    data.addDone(nullptr, "KILL-MONS", 1);  // the third other mission
    EXPECT_EQ(entry(MissionData::kCompleteAll).done, 3);
    EXPECT_EQ(entry(MissionData::kCompleteAll).status, MissionSave::kClaimable);

    // Completing a fourth changes nothing once the chain mission is done.
    data.addDone(nullptr, "PASS-LEVEL", 2);
    EXPECT_EQ(entry(MissionData::kCompleteAll).done, 3);
    // The four ordinary missions and the chain mission all wait to be claimed.
    EXPECT_EQ(data.countCanReward(), 5);
}

TEST_F(MissionDataTest, ClaimsOnlyWhatIsClaimableAndOnlyOnce) {
    data.addDone(nullptr, "CRAFT", 1);
    int changes = 0;
    // Subscribed after the progress report above, so the counter sees just the claims: none for
    // the two refused ones, one for the successful one.
    MissionData::onChanged.subscribe([&] { ++changes; });

    EXPECT_FALSE(data.reward("KILL-MONS")) << "not done";
    EXPECT_FALSE(data.reward("NO-SUCH-MISSION"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(data.reward("CRAFT"));
    EXPECT_FALSE(data.reward("CRAFT")) << "a second tap must not pay again";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(entry("CRAFT").status, MissionSave::kClaimed);
    EXPECT_EQ(data.countCanReward(), 0);
}

TEST_F(MissionDataTest, UnknownCodeOrMissingDefinitionIsIgnored) {
    // The code resembles KILL-MONS but must match exactly. No stored key afterwards shows that an
    // unmatched report does not even write the record.
    data.addDone(nullptr, "KILL-MONSTER", 1);  // an achievement code
    EXPECT_FALSE(prefs().hasKey(data.storageKey())) << "nothing changed, nothing saved";

    // An entry whose definition is gone takes no progress and is never claimable.
    MissionData orphan;
    orphan.useDefinitions(define);
    // The entry is made by hand, because initFirstTime would build entries from the definitions
    // and RETIRED is not among them.
    orphan.missions.resize(1);
    orphan.missions[0].code = "RETIRED";
    orphan.missions[0].done = 4;
    orphan.addDone(nullptr, "RETIRED", 1);
    EXPECT_EQ(orphan.missions[0].done, 4);
    EXPECT_FALSE(orphan.reward("RETIRED"));
}

TEST_F(MissionDataTest, DailyResetClearsEverythingAndFollowsTheDefinitions) {
    data.addDone(nullptr, "CRAFT", 1);
    data.reward("CRAFT");
    data.addDone(nullptr, "KILL-MONS", 4);

    // Definitions changed since the record was stored: one mission retired, one added.
    auto changed = std::make_shared<MissionDefine>(*define);
    // Index 2 is CRAFT, the mission just claimed. Its entry must vanish, while KILL-MONS loses its
    // progress of 4 and KILL-BOSS appears at the end.
    changed->missions.erase(changed->missions.begin() + 2);
    changed->missions.push_back(mission("KILL-BOSS", 2));
    data.useDefinitions(changed);
    data.initFirstTime();
    ASSERT_EQ(data.missions.size(), changed->missions.size());
    for (std::size_t i = 0; i < data.missions.size(); ++i) {
        EXPECT_EQ(data.missions[i].code, changed->missions[i].code);
        EXPECT_EQ(data.missions[i].done, 0);
        EXPECT_EQ(data.missions[i].status, MissionSave::kInProgress);
    }

    // Without definitions at hand the stored entries are reset in place.
    MissionData loose;
    loose.missions = {MissionSave{"CRAFT", 1, MissionSave::kClaimed}};
    // No definitions were handed over here, so the list of entries has to stay and just its
    // progress and status go back to the start.
    loose.initFirstTime();
    ASSERT_EQ(loose.missions.size(), 1u);
    EXPECT_EQ(loose.missions[0].done, 0);
    EXPECT_EQ(loose.missions[0].status, MissionSave::kInProgress);
}

TEST_F(MissionDataTest, UnsoundDefinitionsAreLeftOutOneLogLineEach) {
    MissionDefine defs;
    Mission noCode = mission("", 1);
    Mission negativeTarget = mission("PASS-LEVEL", -2);
    Mission negativeGift = mission("CRAFT", 1);
    // The code and the target are valid here, so the negative gift amount alone must cause the
    // rejection.
    negativeGift.gift.number = -50;
    Mission noGift = mission("UP-SKILL", 1);
    noGift.gift = Gift{};
    // Seven definitions go in. The empty code, the second KILL-MONS, the negative target, the
    // negative gift and the empty gift are dropped, which leaves two.
    defs.missions = {mission("KILL-MONS", 10), noCode, mission("KILL-MONS", 3), negativeTarget, negativeGift, noGift,
                     mission("KILL-BOSS", 2)};
    // The engine may have logged lines already, so the count is taken as a difference: five
    // dropped definitions, five new lines.
    const std::size_t linesBefore = zb::Engine::current().log().lines().size();
    defs.dropUnsound(nullptr);
    ASSERT_EQ(defs.missions.size(), 2u);
    EXPECT_EQ(defs.missions[0].code, "KILL-MONS");
    EXPECT_EQ(defs.missions[0].number, 10) << "the first of a code is the one kept";
    EXPECT_EQ(defs.missions[1].code, "KILL-BOSS");
    EXPECT_EQ(zb::Engine::current().log().lines().size() - linesBefore, 5u);
}

TEST_F(MissionDataTest, DetailNamesTheTarget) {
    EXPECT_EQ(define->getMission("KILL-MONS")->getDetail(), "Do it 10 times");
    Mission m = mission("X", 3);
    // Two marks in one text show that each of them is replaced, not just the first.
    m.detail = "#VALUE of #VALUE";
    EXPECT_EQ(m.getDetail(), "3 of 3");
    m.detail = "no mark";
    EXPECT_EQ(m.getDetail(), "no mark");
}

TEST_F(MissionDataTest, ShippedContentIsCompleteAndConsistent) {
    MissionData shipped;
    // Also fills the shipped record, which the comparison at the end of this test relies on.
    econtest::expectRoundTrip(shipped, "Records/" + shipped.storageKey());

    MissionDefine defs;
    ASSERT_TRUE(defs.load());
    // Every code the game reports to the daily missions has a mission.
    // Every code the game reports to the daily missions has a mission, and every mission counts a
    // code the game reports.
    const std::set<std::string> reported = {"KILL-MONS", "KILL-BOSS", "PASS-LEVEL", "CRAFT",     "UP-ARMOR",    "UP-GLOVER",
                                            "UP-PANTS",  "UP-SHOE",   "UP-SKILL",   "PURCHASER", "COMPLETE-ALL"};
    // The list is checked in both directions: here each reported code must have a mission, and in
    // the loop below each mission must have a reported code. A new mission code therefore has to
    // be added to the list as well.
    for (const auto& code : reported) EXPECT_NE(defs.getMission(code), nullptr) << code;
    std::set<std::string> codes;
    for (const auto& m : defs.missions) {
        EXPECT_TRUE(reported.count(m.code)) << m.code << " is never reported";
        EXPECT_TRUE(codes.insert(m.code).second) << "duplicate " << m.code;
        EXPECT_GT(m.number, 0) << m.code;
        econtest::expectGrantable(m.gift, m.code);
        EXPECT_NE(m.getDetail().find(std::to_string(m.number)), std::string::npos) << m.code;
    }
    // The chain mission must be reachable by the others.
    ASSERT_NE(defs.getMission(MissionData::kCompleteAll), nullptr);
    // The chain mission does not count itself, so with 11 missions its target can be 10 at most. A
    // higher one could never be reached.
    EXPECT_LE(defs.getMission(MissionData::kCompleteAll)->number, static_cast<int>(defs.missions.size()) - 1);

    // The shipped record holds one fresh entry per mission, in the authored order.
    ASSERT_EQ(shipped.missions.size(), defs.missions.size());
    // Entries and definitions are compared by position, so reordering one file without the other
    // fails here.
    for (std::size_t i = 0; i < defs.missions.size(); ++i) {
        EXPECT_EQ(shipped.missions[i].code, defs.missions[i].code);
        EXPECT_EQ(shipped.missions[i].done, 0);
        EXPECT_EQ(shipped.missions[i].status, MissionSave::kInProgress);
    }
}

}  // namespace

// Adding 5 to INT_MAX - 1 would overflow a signed int, which C++ leaves undefined. The sum must
// therefore be limited before it is formed, and the mission ends exactly at its target and
// claimable.
TEST(MissionSaveLimit, ProgressNearTheLimitCompletesInsteadOfWrapping) {
    Mission m = mission("KILL-MONS", INT_MAX);
    MissionSave s;
    s.done = INT_MAX - 1;
    EXPECT_TRUE(s.addDone(&m, 5));
    EXPECT_EQ(s.done, INT_MAX);
    EXPECT_EQ(s.status, MissionSave::kClaimable);
}
