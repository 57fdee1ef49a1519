#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "data/BackupCode.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

class BackupCodeTest : public zbtest::EngineTest {};

TEST_F(BackupCodeTest, FreshCodesAreCanonicalAndDoNotRepeatAcrossEqualSeeds) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        // The game's draws restart from one seed; a code must not.
        if (i % 50 == 0) restart();
        const std::string code = BackupCode::generate();
        ASSERT_TRUE(BackupCode::isWellFormed(code)) << code;
        seen.insert(code);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(BackupCodeTest, GroupedCodesReadBackToTheSameCode) {
    const std::string code = BackupCode::generate();
    const std::string shown = BackupCode::grouped(code);
    EXPECT_EQ(shown.size(), 26u + 6u);
    EXPECT_EQ(shown[4], '-');
    EXPECT_EQ(shown.substr(shown.size() - 3), "-" + code.substr(24));
    EXPECT_EQ(BackupCode::normalise(shown), code);
    EXPECT_EQ(BackupCode::grouped(""), "");
}

TEST_F(BackupCodeTest, TypedCodesAreNormalisedOrRefused) {
    const std::string code = "ABCDEFGHIJKLMNOPQRSTUVWXYA";
    struct Case {
        const char* what;
        std::string typed;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"canonical", code, code},
        {"lower case, spaces and dashes", " abcd-efgh ijkl-mnop qrst-uvwx-ya\n", code},
        {"digits that look like letters", "ABCDEFGH1JKLMN0PQRSTUVWXYA", "ABCDEFGHIJKLMNOPQRSTUVWXYA"},
        {"eight for B", "A8CDEFGHIJKLMNOPQRSTUVWXYA", code},
        {"empty", "", std::nullopt},
        {"one short", code.substr(1), std::nullopt},
        {"one too many", code + "A", std::nullopt},
        {"nine is no base32 digit", "9BCDEFGHIJKLMNOPQRSTUVWXYA", std::nullopt},
        {"punctuation", "ABCDEFGHIJKLMNOPQRSTUVWXY.", std::nullopt},
        // 128 bits leave the last character's two low bits zero: B (1) cannot end a code.
        {"bits past 128", "ABCDEFGHIJKLMNOPQRSTUVWXYB", std::nullopt},
        {"a pasted page", std::string(5000, 'A'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BackupCode::normalise(c.typed), c.expected);
    }
}

TEST_F(BackupCodeTest, AStoredTextThatIsNoCodeCountsAsSignedOutAndIsNotLogged) {
    EXPECT_EQ(BackupCode::stored(), "");
    BackupCode::store("ABCDEFGHIJKLMNOPQRSTUVWXYA");
    EXPECT_EQ(BackupCode::stored(), "ABCDEFGHIJKLMNOPQRSTUVWXYA");
    prefs().setString(BackupCode::kPrefKey, "secret-but-broken");
    EXPECT_EQ(BackupCode::stored(), "");
    EXPECT_TRUE(engine->log().contains("backup code is not well formed"));
    EXPECT_FALSE(engine->log().contains("secret-but-broken"));
}

}  // namespace
