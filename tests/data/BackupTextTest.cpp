/*
 * Checks the text that carries two player profiles as one backup: building it, cutting it back in
 * two and restoring both profiles from it. The fixture's two profiles play the state on the
 * device, and backup texts are made from altered copies of them, so a restore shows up as changed
 * values. The refused texts show that the pair is handled as one unit: a bad second half leaves
 * both profiles and the stored text as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/BackupText.h"
#include "data/PlayerData.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

class BackupTextTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        first.str = PlayerData::kFirstHeroStr;
        second.str = "PrincessDark";
        first.initFirstTime();
        second.initFirstTime();
        first.name = second.name = "Kiri";
    }
    // Another machine's profiles: the same heroes with other values.
    std::string backupOf(const std::string& firstName, const std::string& secondName, int gold) {
        // Copies, so the fixture's profiles keep their own values until a restore changes them.
        PlayerData a = first, b = second;
        a.name = firstName;
        b.name = secondName;
        a.gold = b.gold = gold;
        return BackupText::build(a, b);
    }
    PlayerData first, second;
};

TEST_F(BackupTextTest, SplitsWhereTheFirstProfileEndsEvenWithAmpersandsInNames) {
    // Names that hold the separator itself, the whole joint "}&{" between two JSON objects, and
    // escaped quotes around an "&": a cut at the first "&" or at the first "}&{" would land inside
    // a name.
    for (const std::string& name : {std::string("Tom & Jerry"), std::string("&"), std::string("}&{"),
                                    std::string("a\\\"&\\\"b")}) {
        SCOPED_TRACE(name);
        const std::string text = backupOf(name, name + " too", 5);
        const auto parts = BackupText::split(text);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->first + "&" + parts->second, text);
        std::string why;
        ASSERT_TRUE(BackupText::restore(text, first, second, why)) << why;
        EXPECT_EQ(first.name, name);
        EXPECT_EQ(second.name, name + " too");
    }
}

TEST_F(BackupTextTest, RestoresBothProfilesAndSavesThemOrChangesNothing) {
    const std::string firstBefore = first.toJson(), secondBefore = second.toJson();
    const std::string storedBefore = prefs().getString(second.storageKey());
    const std::string good = backupOf("Ada", "Bea", 777);
    const std::string firstPart = BackupText::split(good)->first;
    const std::string secondPart = BackupText::split(good)->second;
    std::string wrongType = secondPart;
    // Ten characters are replaced: six for "gold" with its quotes, one for the colon and three for
    // 777.
    wrongType.replace(wrongType.find("\"gold\":777"), 10, "\"gold\":\"lots\"");
    std::string otherHero = firstPart;  // hero 0's profile where hero 1's belongs
    struct Case {
        const char* what;
        std::string reply;
    };
    // Where the first half is good, a restore that applied it before checking the second would
    // show up in the comparisons below. The oversize text ends in blanks, which JSON allows, so
    // its length is what sets it apart.
    const Case refused[] = {
        {"empty", ""},
        {"one profile", firstPart},
        {"one profile and a dangling &", firstPart + "&"},
        {"the second is not JSON", firstPart + "&{\"str\":"},
        {"the second has a member of the wrong type", firstPart + "&" + wrongType},
        {"the second is hero 0's profile", firstPart + "&" + otherHero},
        {"an error page", "<html>502 Bad Gateway</html>"},
        {"oversize", firstPart + "&" + secondPart + std::string(BackupText::kMaxSize, ' ')},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(BackupText::restore(c.reply, first, second, why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(first.toJson(), firstBefore);
        EXPECT_EQ(second.toJson(), secondBefore);
        EXPECT_EQ(prefs().getString(second.storageKey()), storedBefore);
    }
    std::string why;
    ASSERT_TRUE(BackupText::restore(good, first, second, why)) << why;
    EXPECT_EQ(first.gold, 777);
    EXPECT_EQ(second.gold, 777);
    // No save is called here: restore itself has to write both profiles to the store.
    EXPECT_EQ(prefs().getString(first.storageKey()), first.toJson());
    EXPECT_EQ(prefs().getString(second.storageKey()), second.toJson());
}

TEST_F(BackupTextTest, AnOlderBackupWithShortGiftArraysIsMadeWhole) {
    PlayerData old = first;
    old.dailyGift.resize(3);
    std::string why;
    ASSERT_TRUE(BackupText::restore(BackupText::build(old, second), first, second, why)) << why;
    EXPECT_EQ(first.dailyGift.size(), static_cast<std::size_t>(PlayerData::kDailyDays));
}

}  // namespace
