/*
 * These tests pin how command-line words and the environment become the options the game starts
 * with. The first one changes the environment through a scoped guard and reads the default save
 * directory back, then shows that an explicit directory wins over it. The others hand word lists
 * straight to the parser, which returns an optional result and writes its reason for a refusal
 * into a string. No engine is started, so just parsing and path rules are exercised.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AppOptions.h"

namespace {
// Sets an environment variable for one scope and puts the old value back.
struct EnvVar {
    std::string name;
    // Empty means the variable was not set at all, which is a different state from being set to an
    // empty string; the destructor needs the difference.
    std::optional<std::string> old;
    EnvVar(std::string n, const char* value) : name(std::move(n)) {
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive a change to the environment. A null value asks for the variable to be absent
        // during the scope.
        if (const char* v = std::getenv(name.c_str())) old = v;
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    ~EnvVar() {
        if (old) {
            setenv(name.c_str(), old->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
};
}  // namespace

TEST(AppOptionsTest, DataDirectoryRule) {
    {
        EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg-here");
        EXPECT_EQ(defaultDataDir(), "/tmp/xdg-here/zorvik-brawl");
    }
    {
        // A relative path here is passed over, and the directory falls back to .local/share under
        // HOME, just as when the variable is unset.
        EnvVar xdg("XDG_DATA_HOME", "relative/ignored");
        EnvVar home("HOME", "/home/player");
        EXPECT_EQ(defaultDataDir(), "/home/player/.local/share/zorvik-brawl");
    }
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", "/home/player");
        EXPECT_EQ(defaultDataDir(), "/home/player/.local/share/zorvik-brawl");
        std::string err;
        auto o = parseAppOptions({"--data-dir", "/srv/save"}, err);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->dataDir, "/srv/save");
    }
}

TEST(AppOptionsTest, ParsesTheBotRun) {
    std::string err;
    auto o = parseAppOptions({"--headless", "--bot", "--mode", "survival", "--level", "2-3", "--hero", "1",
                              "--difficulty", "2", "--runs", "5", "--seed", "99", "--server", "http://127.0.0.1:8080/",
                              "--frames", "120", "--click", "BtnCraft", "--click", "BtnOk", "--test-store", "fail"},
                             err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless && o->bot);
    EXPECT_EQ(o->mode, "survival");
    EXPECT_EQ(o->level, "2-3");
    EXPECT_EQ(o->hero, 1);
    EXPECT_EQ(o->difficulty, 2);
    EXPECT_EQ(o->runs, 5);
    EXPECT_EQ(o->seed, 99u);
    EXPECT_EQ(o->serverUrl, "http://127.0.0.1:8080");  // a trailing slash would double the path's
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->clicks, (std::vector<std::string>{"BtnCraft", "BtnOk"}));
    EXPECT_EQ(sandboxOutcome(o->testStore), zb::SandboxPurchaseService::Outcome::Fail);
    // With no options given the sandbox store completes purchases, so failing is something a run
    // has to ask for.
    EXPECT_EQ(sandboxOutcome(parseAppOptions({}, err)->testStore), zb::SandboxPurchaseService::Outcome::Complete);
}

TEST(AppOptionsTest, RefusesBadOptions) {
    // Each row has one thing wrong: a value out of range (hero 2, 0 runs), a number with a tail
    // (12x), an option without its value (--seed), a server address of another scheme, or an
    // unknown word.
    const std::vector<std::vector<std::string>> bad = {
        {"--hero", "2"},       {"--difficulty", "-1"}, {"--runs", "0"},         {"--mode", "arcade"},
        {"--frames", "12x"},   {"--seed"},             {"--server", "ftp://x"}, {"--server", "file:///etc/passwd"},
        {"--unknown"},         {"--test-store", "maybe"},
    };
    for (auto& args : bad) {
        // Declared afresh for each row, so a reason left by an earlier row cannot satisfy the
        // check for this one.
        std::string err;
        EXPECT_FALSE(parseAppOptions(args, err)) << args[0];
        EXPECT_FALSE(err.empty());
    }
}
