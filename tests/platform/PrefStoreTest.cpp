/*
 * Runs PrefStore on real SQLite files in temporary directories and checks its answers while values
 * are held, after a commit, after a reopen and after a process that ended without cleanup. A
 * setter changes what reads return at once; commit() or closing the store puts the value in the
 * file. An open store refuses a second one on the same file, so the tests close the first in an
 * inner block, or wait for a child process to end, before they open the file again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

using zb::PrefStore;

TEST(PrefStoreTest, TypedValuesAndMissingKeys) {
    zbtest::TempDir dir;
    PrefStore s(dir.path() / "prefs.sqlite3");
    EXPECT_EQ(s.getInt("none"), 0);
    EXPECT_EQ(s.getFloat("none"), 0.0f);
    EXPECT_EQ(s.getString("none"), "");
    EXPECT_FALSE(s.hasKey("none"));

    s.setInt("i", -42);
    s.setFloat("f", 0.25f);
    // The explicit length 5 keeps the bytes after the NUL (a, NUL, b and the two bytes of one
    // UTF-8 letter); built from the bare literal, the string would stop at "a".
    s.setString("s", std::string("a\0b\xc3\xa9", 5));
    EXPECT_EQ(s.getInt("i"), -42);
    EXPECT_EQ(s.getFloat("f"), 0.25f);
    EXPECT_EQ(s.getString("s"), std::string("a\0b\xc3\xa9", 5));
    // A key read as another type reads as that type's empty value.
    EXPECT_EQ(s.getString("i"), "");
    EXPECT_EQ(s.getInt("s"), 0);
    s.setString("i", "now text");  // a set replaces value and type
    EXPECT_EQ(s.typeOf("i"), PrefStore::Type::String);
    s.deleteKey("i");
    EXPECT_FALSE(s.hasKey("i"));
}

// Until its frame ends a save is held; every read sees it as written, and one commit writes the
// last value of each key.
TEST(PrefStoreTest, HeldSavesReadAsWrittenAndOneCommitWritesTheLastValueOfEachKey) {
    zbtest::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    // Run three times, with the changes held, committed and reopened, so a read that treats held
    // and stored values differently fails in one of them.
    auto check = [](const PrefStore& s) {
        EXPECT_EQ(s.getString("gold"), "2");
        EXPECT_EQ(s.typeOf("typed"), PrefStore::Type::String);
        EXPECT_EQ(s.getInt("typed"), 0);
        // 0.1f has no exact binary form, so plain equality demands the very same float back from
        // the file, not a close one.
        EXPECT_EQ(s.getFloat("volume"), 0.1f);
        EXPECT_FALSE(s.hasKey("deleted"));
        EXPECT_FALSE(s.hasKey("gone"));
        // The order counts as well: keys() is expected to be sorted by name, whatever the order of
        // the sets.
        EXPECT_EQ(s.keys(), (std::vector<std::string>{"gold", "stays", "typed", "volume"}));
    };
    {
        PrefStore s(file);
        s.setInt("stays", 1);
        s.setInt("deleted", 2);
        ASSERT_TRUE(s.commit());
        // Taken after the setup commit, so that only the commits of the frame below are counted.
        const long long before = s.commits();
        s.setString("gold", "1");
        s.setString("gold", "2");
        s.setInt("typed", 3);
        s.setString("typed", "text");
        s.setFloat("volume", 0.1f);
        s.deleteKey("deleted");
        // "deleted" already has a row that the commit must remove, while "gone" is set and deleted
        // within one frame and must leave nothing behind.
        s.setInt("gone", 4);
        s.deleteKey("gone");
        check(s);
        EXPECT_EQ(s.commits(), before);
        EXPECT_TRUE(s.commit());
        EXPECT_EQ(s.commits(), before + 1);
        EXPECT_EQ(s.pendingCount(), 0u);
        EXPECT_TRUE(s.commit());
        EXPECT_EQ(s.commits(), before + 1) << "nothing held, nothing written";
        check(s);
    }
    PrefStore again(file);
    check(again);
}

TEST(PrefStoreTest, ACommittedFrameSurvivesAKilledProcessAndOnlyTheHeldSavesAreLost) {
    zbtest::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    // The child opens the store itself, after the fork, because an SQLite connection must not be
    // carried across one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrefStore s(file);
        s.setString("PlayerDataBrakkon", "{\"gold\":5}");
        s.commit();
        s.setString("PlayerDataBrakkon", "{\"gold\":6}");
        // Skipping destructors also leaves the temporary directory in place for the parent, which
        // still has to open the file.
        std::_Exit(0);  // no destructor, no checkpoint: as if the game were killed
    }
    int status = 0;
    // The child must be gone before the parent opens the save, or the file could still be in use.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    PrefStore after(file);
    EXPECT_EQ(after.getString("PlayerDataBrakkon"), "{\"gold\":5}");
    EXPECT_FALSE(after.quarantinedFile());
}

TEST(PrefStoreTest, ASaveInUseIsRefusedUntouchedAndAnyClientReadsItAfterwards) {
    zbtest::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    {
        PrefStore s(file);
        // No commit follows: the read further down finds this value because closing the store
        // writes what it holds.
        s.setString("PlayerDataBrakkon", "{\"gold\":5}");
        // A second copy of the game must not write over the first one's save, nor take it for damage.
        EXPECT_THROW({ PrefStore second(file); }, std::runtime_error);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));
        s.setInt("still", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = 'PlayerDataBrakkon'", -1, &st,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "string");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "{\"gold\":5}");
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(st);
    std::string mode;
    sqlite3_exec(
        db, "PRAGMA journal_mode",
        [](void* out, int, char** v, char**) {
            *static_cast<std::string*>(out) = v[0];
            return 0;
        },
        &mode, nullptr);
    // WAL mode is recorded in the database file itself, so this separate connection reports what
    // the store chose.
    EXPECT_EQ(mode, "wal");
    sqlite3_close(db);
}

TEST(PrefStoreTest, CheckpointEmptiesTheLogAndValuesSurviveReopen) {
    zbtest::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    {
        PrefStore s(file);
        for (int i = 0; i < 200; ++i) {
            s.setInt("k" + std::to_string(i), i);
            s.commit();
        }
        EXPECT_GT(std::filesystem::file_size(file.string() + "-wal"), 0u);  // no automatic checkpoint in play
        s.checkpoint();
        // Zero bytes means the log was truncated, not merely copied into the main file and left at
        // its size for reuse.
        EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), 0u);
        s.setInt("after", 1);
    }
    PrefStore again(file);
    EXPECT_EQ(again.getInt("k199"), 199);
    EXPECT_EQ(again.getInt("after"), 1);
}

TEST(PrefStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    zbtest::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    for (int round = 0; round < 2; ++round) {
        // The stream is a temporary, so the text is flushed and the file closed before the store
        // opens it. In round 1 it overwrites the fresh store that round 0 left.
        std::ofstream(file, std::ios::binary) << "this is not a database, round " << round;
        PrefStore s(file);
        ASSERT_TRUE(s.quarantinedFile().has_value());
        s.setInt("fresh", 1);
        EXPECT_EQ(s.getInt("fresh"), 1);
    }
    // Neither damaged file was lost.
    std::ifstream first(file.string() + ".corrupt"), second(file.string() + ".corrupt2");
    std::string a, b;
    std::getline(first, a);
    std::getline(second, b);
    EXPECT_EQ(a, "this is not a database, round 0");
    EXPECT_EQ(b, "this is not a database, round 1");
}
