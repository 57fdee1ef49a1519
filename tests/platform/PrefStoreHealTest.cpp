// A damaged save heals: the file is kept aside, a fresh one holds every value that could be read, and
// a row the store cannot read is kept as text, never silently dropped.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "platform/store/PrefStore.h"
#include "platform/store/StoreWords.h"
#include "support/SqliteFile.h"
#include "support/TestEngine.h"

using zb::PrefStore;

namespace {

// A save of `count` records of about 1.5 KB each, checkpointed into the main file: tens of pages.
std::map<std::string, std::string> writeSave(const std::filesystem::path& file, int count) {
    std::map<std::string, std::string> values;
    PrefStore s(file);
    for (int i = 0; i < count; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "Record%03d", i);
        const std::string pad(1500, static_cast<char>('a' + i % 26));
        values[key] = "{\"n\":" + std::to_string(i) + ",\"pad\":\"" + pad + "\"}";
        s.setString(key, values[key]);
        s.commit();
    }
    s.setInt("gold", 3293);
    s.commit();
    return values;
}

}  // namespace

// The shapes of damage a save meets: a zeroed page (a torn write, a bad sector), a file cut short
// (a full disk, a copy that stopped). Each opens, keeps what is readable and is sound afterwards.
TEST(PrefStoreHealTest, ADamagedOrTruncatedSaveOpensWithEveryReadableValueAndPassesIntegrityCheck) {
    // What stays readable depends on where the damage lies: a leaf page takes its own rows, a cut
    // that takes the pages on the path to the rows takes those.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
        std::size_t atLeastKept;
    };
    const std::vector<Case> cases = {
        {"page 12 zeroed", [](const auto& f) { zbtest::zeroPage(f, 12); }, 30},
        {"cut to half", [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }, 0},
        {"cut inside a page", [](const auto& f) { std::filesystem::resize_file(f, 4096 * 7 + 100); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zbtest::TempDir dir;
        const auto file = dir.path() / "prefs.sqlite3";
        const auto values = writeSave(file, 40);
        c.damage(file);
        std::size_t kept = 0;
        {
            PrefStore s(file);
            ASSERT_TRUE(s.quarantinedFile()) << "the damaged file is kept aside";
            EXPECT_TRUE(std::filesystem::exists(*s.quarantinedFile()));
            EXPECT_EQ(s.heals(), 1);
            EXPECT_FALSE(s.takeHealNotice().empty());
            EXPECT_TRUE(s.takeHealNotice().empty()) << "the player is told once";
            for (const auto& [key, text] : values) {
                if (!s.hasKey(key)) continue;
                EXPECT_EQ(s.getString(key), text) << key;
                ++kept;
            }
            s.setInt("afterwards", 1);
        }
        EXPECT_GE(kept, c.atLeastKept) << "the readable rows on both sides of the damage are kept";
        EXPECT_EQ(zbtest::integrityCheck(file), "ok");
        PrefStore again(file);
        EXPECT_FALSE(again.quarantinedFile()) << "a healed save opens as a sound one";
        EXPECT_EQ(again.getInt("afterwards"), 1);
    }
}

// Wherever the damage lies (the table's root page, an overflow page, the header), the save opens,
// takes a save and is sound afterwards; a value whose text was hit reads back as it now stands.
TEST(PrefStoreHealTest, AnySingleZeroedPageLeavesASaveThatOpensAndStaysSound) {
    zbtest::TempDir base;
    const auto original = base.path() / "prefs.sqlite3";
    writeSave(original, 40);
    const long pages = zbtest::pageCount(original);
    ASSERT_GT(pages, 12);
    for (long page = 1; page <= pages; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        zbtest::TempDir dir;
        const auto file = dir.path() / "prefs.sqlite3";
        std::filesystem::copy_file(original, file);
        zbtest::zeroPage(file, page);
        {
            PrefStore s(file);
            s.setInt("afterwards", 1);
            EXPECT_TRUE(s.commit());
        }
        EXPECT_EQ(zbtest::integrityCheck(file), "ok");
        PrefStore again(file);
        EXPECT_EQ(again.getInt("afterwards"), 1);
    }
}

// Damage found at a save later in the run heals the same way: everything read at the open and
// everything held goes into the fresh file, and the frame's save succeeds there.
TEST(PrefStoreHealTest, DamageFoundAtACommitHealsWithEverythingTheStoreHolds) {
    zbtest::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    // More than SQLite's page cache holds, so a later write must read pages from the file again.
    const auto values = writeSave(file, 3000);
    {
        PrefStore s(file);
        ASSERT_FALSE(s.quarantinedFile());
        for (int page = 3; page < 200; ++page) zbtest::zeroPage(file, page);
        for (const auto& [key, text] : values) s.setString(key, text + " ");
        EXPECT_TRUE(s.commit());
        ASSERT_EQ(s.heals(), 1);
        ASSERT_TRUE(s.quarantinedFile());
        EXPECT_FALSE(s.takeHealNotice().empty());
    }
    EXPECT_EQ(zbtest::integrityCheck(file), "ok");
    PrefStore again(file);
    EXPECT_FALSE(again.quarantinedFile());
    EXPECT_EQ(again.getInt("gold"), 3293) << "a value the frame did not touch came from memory";
    EXPECT_EQ(again.getString("Record000"), values.at("Record000") + " ");
    EXPECT_EQ(again.keys().size(), values.size() + 1);
}

// Rows another program wrote, or a table of another shape, are kept and logged, never reset silently.
TEST(PrefStoreHealTest, RowsOfAnUnknownTypeAreKeptAsCorruptCopiesAndAnOddTableIsKeptAside) {
    struct Row {
        const char* key;
        const char* type;
        const char* valueSql;
        bool readable;
        const char* keptText;
    };
    const std::vector<Row> rows = {
        {"PlayerDataBrakkon", "json", "'{\"gold\":3293}'", false, "{\"gold\":3293}"},
        {"nullValue", "string", "NULL", false, ""},
        {"textInInt", "int", "'12abc'", false, "12abc"},
        {"blobString", "string", "x'41'", false, "A"},
        {"realInInt", "int", "1.5", false, "1.5"},
        {"intAsFloat", "float", "2", true, nullptr},
        {"good", "int", "7", true, nullptr},
    };
    zbtest::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value);";
    for (const Row& r : rows) {
        sql += std::string("INSERT INTO prefs VALUES('") + r.key + "','" + r.type + "'," + r.valueSql + ");";
    }
    zbtest::execSql(file, sql);
    {
        PrefStore s(file);
        EXPECT_FALSE(s.quarantinedFile()) << "odd rows are no damage to the file";
        for (const Row& r : rows) {
            SCOPED_TRACE(r.key);
            EXPECT_EQ(s.hasKey(r.key), r.readable);
            if (r.readable) continue;
            EXPECT_EQ(s.getString(std::string(r.key) + ".corrupt"), r.keptText);
        }
        EXPECT_EQ(s.getFloat("intAsFloat"), 2.0f);
        EXPECT_EQ(s.getInt("good"), 7);
    }
    PrefStore again(file);  // the copies were written, the odd rows are gone from the file
    EXPECT_EQ(again.getString("PlayerDataBrakkon.corrupt"), "{\"gold\":3293}");
    EXPECT_FALSE(again.hasKey("PlayerDataBrakkon"));

    // A prefs table with a column too many: the file goes aside, its values go on.
    zbtest::TempDir other;
    const auto odd = other.path() / "prefs.sqlite3";
    zbtest::execSql(odd,
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value, extra NOT NULL);"
                    "INSERT INTO prefs VALUES('gold','int',3293,'x');");
    PrefStore reshaped(odd);
    ASSERT_TRUE(reshaped.quarantinedFile());
    EXPECT_EQ(reshaped.getInt("gold"), 3293);
    reshaped.setInt("gold", 3294);
    EXPECT_TRUE(reshaped.commit());
}

// A save the game may not write says so at the start instead of losing the run's progress.
TEST(PrefStoreHealTest, AReadOnlySaveIsRefusedInWords) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    zbtest::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    writeSave(file, 1);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    try {
        PrefStore s(file);
        ADD_FAILURE() << "a read-only save opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));
}

// A failed save names its cause in words a player can act on, and keeps SQLite's own text.
TEST(PrefStoreHealTest, FailedSavesSayWhatIsWrongInWords) {
    struct Case {
        int code;
        const char* says;
    };
    for (const Case c : {Case{SQLITE_FULL, "the disk is full"}, Case{SQLITE_READONLY, "read-only"},
                         Case{SQLITE_IOERR_WRITE, "read or write error"}, Case{SQLITE_CORRUPT, "damaged"},
                         Case{SQLITE_PERM, "no permission"}}) {
        const std::string words = zb::storeErrorWords(c.code, "sqlite says");
        EXPECT_NE(words.find(c.says), std::string::npos) << words;
        EXPECT_NE(words.find("sqlite says"), std::string::npos) << words;
    }
    EXPECT_EQ(zb::storeErrorWords(SQLITE_ERROR, "other"), "other");
}
