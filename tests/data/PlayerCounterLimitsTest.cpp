// The wallet and the profile's counters at the ends of int, and a stored profile whose level or
// counts are out of range.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>

#include "data/GameError.h"
#include "data/HubFixture.h"
#include "data/PlayerData.h"
#include "data/PlayerDefine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

class PlayerCounterLimitsTest : public zbtest::HubTest {
protected:
    // Looks the hero up through hub on each call, so it stays right after startGame() has replaced
    // the hub.
    PlayerData& hero0() { return *hub->brakkon_playerData; }
    PlayerData& hero1() { return *hub->princessDark_playerData; }
    // Parsing throws on text that is not JSON, so the key must already have been saved.
    nlohmann::json stored(const std::string& key) { return nlohmann::json::parse(prefs().getString(key)); }
    // Matches part of a line, and only among the lines logged since the last clearLines().
    bool logged(const std::string& part) {
        for (const auto& l : engine->log().lines()) {
            if (l.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace

// Unchecked, INT_MAX - 10 plus 1134 would overflow; wrapped to 32 bits it would be -2147482525, a
// negative balance.
TEST_F(PlayerCounterLimitsTest, WalletAndCountersStayAtTheLimit) {
    using Add = void (PlayerData::*)(int);
    struct Case {
        // Also the key in the stored JSON, so it must match the saved name exactly.
        const char* name;
        int PlayerData::*field;
        Add add;
        bool shared;  // the wallet is written into both heroes
    };
    const Case cases[] = {
        {"gold", &PlayerData::gold, &PlayerData::addGold, true},
        {"ruby", &PlayerData::ruby, &PlayerData::addRuby, true},
        {"energy", &PlayerData::energy, &PlayerData::addEnergy, true},
        {"skip", &PlayerData::skip, &PlayerData::addSkip, true},
        {"totalKillMons", &PlayerData::totalKillMons, &PlayerData::addTotalKillMons, false},
        {"totalLevelPassed", &PlayerData::totalLevelPassed, &PlayerData::addTotalPassLevel, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into one hero, with no save and no copy to the other; the add that
        // follows has to bring both into line.
        hero0().*c.field = INT_MAX - 10;
        (hero0().*c.add)(1134);  // one win's worth past the limit
        EXPECT_EQ(hero0().*c.field, INT_MAX);
        (hero0().*c.add)(INT_MAX);
        EXPECT_EQ(hero0().*c.field, INT_MAX);
        EXPECT_EQ(stored("PlayerDataBrakkon")[c.name], INT_MAX);
        if (c.shared) {
            EXPECT_EQ(hero1().*c.field, INT_MAX);
            EXPECT_EQ(stored("PlayerDataPrincessDark")[c.name], INT_MAX);
            // A spend is still refused below zero, the most negative one included.
            EXPECT_THROW((hero0().*c.add)(INT_MIN), GameError);
            // INT_MAX plus INT_MIN is -1, just below zero, so the spend is refused and the balance
            // kept. Spending INT_MAX lands on exactly 0 and is allowed.
            EXPECT_EQ(hero0().*c.field, INT_MAX);
            (hero0().*c.add)(-INT_MAX);
            EXPECT_EQ(hero0().*c.field, 0);
        }
    }
    // Stands outside the table because its method takes no amount.
    hero0().playCount = INT_MAX;
    hero0().increaPlayCount();
    EXPECT_EQ(hero0().playCount, INT_MAX);
}

TEST_F(PlayerCounterLimitsTest, ExperiencePastTheLimitStillLevelsUp) {
    PlayerDefine& d = *hub->brakkon_playerDefine;
    d.playerStats.clear();
    // The fourth number of an entry is the experience required, here the largest an int can hold.
    for (int i = 0; i < 100; ++i) d.playerStats.push_back("0,0,0," + std::to_string(INT_MAX));
    PlayerData& p = hero0();
    p.level = 0;
    // One short of the requirement: adding 10 stops at INT_MAX, which just meets it, so the level
    // rises and nothing is left over.
    p.exp = INT_MAX - 1;
    p.addExp(10);  // would wrap below the requirement and stay there
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.exp, 0);
    p.addExp(INT_MAX);
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(p.exp, 0);
}

TEST_F(PlayerCounterLimitsTest, StoredLevelAndCountsOutOfRangeAreBroughtBackAndLogged) {
    struct Case {
        const char* field;
        int storedValue;
        int loaded;
    };
    const Case cases[] = {
        {"level", 500, PlayerData::kMaxLevel}, {"level", -3, 0},    {"gold", -2147482514, 0}, {"exp", -7, 0},
        {"totalKillMons", INT_MIN, 0},         {"playCount", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.storedValue));
        // Starts from a valid saved profile, so the one field changed below is the only thing
        // wrong with it.
        nlohmann::json j = stored("PlayerDataBrakkon");
        const std::string name = j["name"];
        j[c.field] = c.storedValue;
        // Goes into the preferences behind the running hub's back; the profile only takes it in
        // when startGame() loads it again.
        prefs().setString("PlayerDataBrakkon", j.dump());
        engine->log().clearLines();
        startGame();
        // Nothing here asks for a save, so a corrected value in the preferences must have been
        // written during the start itself.
        const nlohmann::json now = stored("PlayerDataBrakkon");
        EXPECT_EQ(now[c.field], c.loaded) << "the repair is saved";
        EXPECT_EQ(now["name"], name) << "nothing else is lost";
        // The log names the field and the rejected value, as in "level held 500".
        EXPECT_TRUE(logged(std::string(c.field) + " held " + std::to_string(c.storedValue)));
        // The profile works at once: the stat table is read at the clamped level.
        EXPECT_NO_THROW(hero0().getExpString());
    }
}
