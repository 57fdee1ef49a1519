/*
 * Checks how the story and boss records are kept as JSON text in the preferences. Records go in
 * and come out through two shared stores, and the tests also compare the raw text, since that is
 * the format saved games depend on. Restarting the engine between steps shows what was really
 * stored and not merely held in memory. Broken text is the other theme: a read reports no record
 * and leaves the text alone, while the next write first copies it to a separate key and then
 * starts a new list.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/HighScore.h"
#include "level/HighScoreBoss.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

using namespace zbtest;

namespace {
class HighScoreTest : public EngineTest {
protected:
    HighScore& story() { return HighScore::getInstance(); }
    HighScoreBoss& boss() { return HighScoreBoss::getInstance(); }
};
}  // namespace

TEST_F(HighScoreTest, FreshInstallStoresTheDefaultTextsAndShowsLevelOneAsPlayed) {
    // Nothing may have been stored yet, or the first read would find that text and not create the
    // default one.
    ASSERT_FALSE(prefs().hasKey("highScore"));
    const auto first = story().getRecord("1-1", 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->time, 0);
    EXPECT_EQ(first->numStar, 0);
    EXPECT_FALSE(story().getRecord("1-1", 1)) << "the default is for easy only";
    EXPECT_FALSE(story().getRecord("1-2", 0));
    EXPECT_EQ(prefs().getString("highScore"),
              R"({"listHighScore":[{"levelName":"1-1","time":0,"numStar":0,"difficult":0}]})");

    // Reaching the instance is enough to write the default list, which is why the raw text can be
    // checked before any record is asked for.
    boss();  // the boss store reads its list when first reached
    EXPECT_EQ(prefs().getString("highScoreBoss"), R"({"listHighScore":[{"levelName":"b1-1","numStar":0}]})");
    ASSERT_TRUE(boss().getRecord("b1-1"));
    EXPECT_EQ(boss().getRecord("b1-1")->numStar, 0);
    EXPECT_FALSE(boss().getRecord("b1-2")) << "a boss level never played has no record";
}

// Level name and difficulty together identify a record: the second write on easy replaces the
// first, while the one on normal adds an entry of its own.
TEST_F(HighScoreTest, StoryRecordsAreOnePerLevelAndDifficultyAndSurviveARestart) {
    story().setRecord("1-2", 40, 2, 0);
    story().setRecord("1-2", 90, 3, 0);  // a better second victory on easy
    story().setRecord("1-2", 50, 2, 1);  // the same level on normal
    const auto easy = story().getRecord("1-2", 0);
    ASSERT_TRUE(easy);
    EXPECT_EQ(easy->time, 90);
    EXPECT_EQ(easy->numStar, 3);
    const auto normal = story().getRecord("1-2", 1);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->time, 50);
    EXPECT_FALSE(story().getRecord("1-2 ", 0)) << "names compare exactly";

    restart();
    // The exact text also fixes the order: a replaced record keeps its place and a new one goes to
    // the end.
    EXPECT_EQ(prefs().getString("highScore"),
              R"({"listHighScore":[{"levelName":"1-1","time":0,"numStar":0,"difficult":0},)"
              R"({"levelName":"1-2","time":90,"numStar":3,"difficult":0},)"
              R"({"levelName":"1-2","time":50,"numStar":2,"difficult":1}]})");
    ASSERT_TRUE(story().getRecord("1-2", 1));
    EXPECT_EQ(story().getRecord("1-2", 1)->numStar, 2);
}

TEST_F(HighScoreTest, BossRecordsOverwriteByNameAndSurviveARestart) {
    // Zero stars is still a record. It differs from a level never tried, for which getRecord()
    // returns nothing.
    boss().setRecord("b1-2", 0);  // a lost first attempt
    ASSERT_TRUE(boss().getRecord("b1-2"));
    EXPECT_EQ(boss().getRecord("b1-2")->numStar, 0);
    boss().setRecord("b1-2", 2);
    restart();
    ASSERT_TRUE(boss().getRecord("b1-2"));
    EXPECT_EQ(boss().getRecord("b1-2")->numStar, 2);
    EXPECT_EQ(prefs().getString("highScoreBoss"),
              R"({"listHighScore":[{"levelName":"b1-1","numStar":0},{"levelName":"b1-2","numStar":2}]})");
}

TEST_F(HighScoreTest, AWriteBeforeAnyReadKeepsTheStoredRecords) {
    prefs().setString("highScore", R"({"listHighScore":[{"levelName":"1-1","time":80,"numStar":3,"difficult":0},)"
                                   R"({"levelName":"1-2","time":35,"numStar":2,"difficult":0}]})");
    restart();
    // The first access after the restart is a write. It has to load the stored list before adding
    // to it, or saving would wipe out levels 1-1 and 1-2.
    story().setRecord("1-3", 61, 3, 0);
    restart();
    ASSERT_TRUE(story().getRecord("1-1", 0));
    EXPECT_EQ(story().getRecord("1-1", 0)->time, 80);
    ASSERT_TRUE(story().getRecord("1-2", 0));
    ASSERT_TRUE(story().getRecord("1-3", 0));
}

TEST_F(HighScoreTest, AnUnreadableStoryTextIsNoRecordAndIsKeptAsideBeforeTheNextWrite) {
    // Text that is no JSON, and then valid JSON of the wrong shape: an array as the root, a number
    // as the list, a number as a name and a string as a time. One bad field makes the whole text
    // unreadable.
    const char* broken[] = {
        "not a json text",
        "[1,2,3]",
        R"({"listHighScore":5})",
        R"({"listHighScore":[{"levelName":11,"time":0,"numStar":0,"difficult":0}]})",
        R"({"listHighScore":[{"levelName":"1-1","time":"long","numStar":0,"difficult":0}]})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        restart();
        // A copy left by the previous case would send this one to a numbered key, and the check of
        // the plain key would see the older text.
        prefs().deleteKey("highScore.corrupt");
        prefs().setString("highScore", text);
        EXPECT_FALSE(story().getRecord("1-1", 0));
        EXPECT_FALSE(story().getRecord("1-1", 0)) << "asked again, still none";
        EXPECT_EQ(prefs().getString("highScore"), text) << "a read never repairs the stored text";
        EXPECT_TRUE(engine->log().contains("highScore cannot be read"));

        story().setRecord("1-4", 70, 3, 0);
        EXPECT_EQ(prefs().getString("highScore.corrupt"), text);
        restart();
        ASSERT_TRUE(story().getRecord("1-4", 0));
        EXPECT_EQ(story().getRecord("1-4", 0)->time, 70);
        // The default 1-1 entry is back beside the new record, so the replacement list does not
        // begin empty.
        ASSERT_TRUE(story().getRecord("1-1", 0)) << "the fresh list starts from the first-run one";
    }
}

TEST_F(HighScoreTest, EveryUnreadableTextKeptAsideHasItsOwnCopy) {
    // Two separate failures, with a restart between them. The first copy must not be overwritten,
    // so the second goes under the same key with a 2 at the end.
    prefs().setString("highScore", "first broken");
    story().setRecord("1-2", 40, 2, 0);
    restart();
    prefs().setString("highScore", "second broken");
    story().setRecord("1-2", 40, 2, 0);
    EXPECT_EQ(prefs().getString("highScore.corrupt"), "first broken");
    EXPECT_EQ(prefs().getString("highScore.corrupt2"), "second broken");
}

TEST_F(HighScoreTest, AnUnreadableBossTextIsNoRecordAndIsKeptAsideBeforeTheNextWrite) {
    // A text cut off in the middle of a record, as an interrupted write might leave it. The boss
    // store has to follow the same rules as the story store, under its own key.
    prefs().setString("highScoreBoss", R"({"listHighScore":[{"levelName":"b1-1","numStar":)");
    EXPECT_FALSE(boss().getRecord("b1-1"));
    boss().setRecord("b1-3", 2);
    EXPECT_EQ(prefs().getString("highScoreBoss.corrupt"), R"({"listHighScore":[{"levelName":"b1-1","numStar":)");
    restart();
    ASSERT_TRUE(boss().getRecord("b1-3"));
    EXPECT_EQ(boss().getRecord("b1-3")->numStar, 2);
    EXPECT_TRUE(boss().getRecord("b1-1"));
}

// The lines hold the name and the stars but neither time nor difficulty. The default entries are
// listed too, with 0 stars.
TEST_F(HighScoreTest, DataLogWritesEveryNameWithItsStars) {
    story().setRecord("2-7", 75, 3, 2);
    boss().setRecord("b2-1", 2);
    story().dataLog();
    boss().dataLog();
    EXPECT_TRUE(engine->log().contains("1-1 : 0"));
    EXPECT_TRUE(engine->log().contains("2-7 : 3"));
    EXPECT_TRUE(engine->log().contains("b1-1 : 0"));
    EXPECT_TRUE(engine->log().contains("b2-1 : 2"));
}
