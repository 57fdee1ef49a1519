/*
 * Checks the list of tutorial tours, each a type with a done status, against the shipped record
 * and the preference store. Loading from an empty store resets the statuses and writes the list as
 * JSON, finishing a tour saves the whole list again, and a new object can then load that progress.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Content.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"
#include "ui/TutorialData.h"

namespace {

class TutorialDataTest : public zbtest::EngineTest {
protected:
    // Keeps list order, so comparisons also pin down which position changed.
    std::vector<int> statuses(const TutorialData& t) {
        std::vector<int> out;
        for (const auto& e : t.tutorials) out.push_back(e.status);
        return out;
    }
};

}  // namespace

TEST_F(TutorialDataTest, BuiltInToursInTheOrderTheChooserReadsAndAsShipped) {
    TutorialData built;
    std::vector<int> types;
    for (const auto& e : built.tutorials) types.push_back(e.type);
    using T = TutorialType;
    EXPECT_EQ(types,
              (std::vector<int>{static_cast<int>(T::START), static_cast<int>(T::SHOP_EVENT),
                                static_cast<int>(T::UPGRADE), static_cast<int>(T::SKILL),
                                static_cast<int>(T::ACESSORIES), static_cast<int>(T::MISSION_VIDGIFT)}));

    TutorialData shipped;
    // Emptied first, so the built-in entries cannot make the comparisons below pass.
    shipped.tutorials.clear();
    ASSERT_TRUE(shipped.loadShipped("Records/TutorialDataMain"));
    // Both sides are parsed, so spacing and key order do not matter, only the values.
    EXPECT_EQ(nlohmann::json::parse(shipped.toJson()),
              nlohmann::json::parse(*engine->content().loadText("Records/TutorialDataMain")));
    EXPECT_TRUE(shipped.sameValues(built));
}

TEST_F(TutorialDataTest, FirstRunStoresEveryTourNotDone) {
    TutorialData t;
    // Marked done beforehand, so the zeros below can only come from the load.
    for (auto& e : t.tutorials) e.status = 1;
    t.loadFromPref();
    EXPECT_EQ(statuses(t), std::vector<int>(6, 0));
    EXPECT_EQ(prefs().getString("TutorialDataMain"), t.toJson());
    EXPECT_FALSE(t.doneAllTutorial());
    // False here and also once every tour is done, so it is not the opposite of doneAllTutorial.
    EXPECT_FALSE(t.hasTutorial());
}

TEST_F(TutorialDataTest, FinishingToursSavesAndEndsWithAllDone) {
    TutorialData t;
    t.tutorials.push_back({static_cast<int>(TutorialType::SKILL), 0});  // a second SKILL entry stays as it is
    t.setTutorial(TutorialType::SKILL, 1);
    // SKILL sits at indexes 3 and 6; only index 3 changes, because just the first match is
    // updated.
    EXPECT_EQ(statuses(t), (std::vector<int>{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(prefs().getString("TutorialDataMain"), t.toJson());

    // The leftover duplicate has status 0 and would keep doneAllTutorial false to the end.
    t.tutorials.pop_back();
    for (auto type :
         {TutorialType::START, TutorialType::SHOP_EVENT, TutorialType::UPGRADE, TutorialType::ACESSORIES}) {
        t.setTutorial(type, 1);
        EXPECT_FALSE(t.doneAllTutorial());
    }
    t.setTutorial(TutorialType::EVENT, 1);  // no such entry: nothing changes
    EXPECT_FALSE(t.doneAllTutorial());
    t.setTutorial(TutorialType::MISSION_VIDGIFT, 1);
    EXPECT_TRUE(t.doneAllTutorial());
    EXPECT_FALSE(t.hasTutorial());

    // A new object starts with nothing done, so a true result must come from the store.
    TutorialData reread;
    reread.loadFromPref();
    EXPECT_TRUE(reread.doneAllTutorial());
}

TEST_F(TutorialDataTest, RemoteLoadDoesNothing) {
    TutorialData t;
    t.setTutorial(TutorialType::START, 1);
    // setTutorial has just written this key; deleting it makes any write by the remote load
    // visible.
    prefs().deleteKey("TutorialDataMain");
    t.loadFromFireBase();
    EXPECT_FALSE(prefs().hasKey("TutorialDataMain"));
    EXPECT_EQ(t.tutorials[0].status, 1);
}
