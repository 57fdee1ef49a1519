// The shipped story, boss-battle and survival definitions, read by the data hub as the game reads
// them: what a level names must exist, and each chapter must get harder as it goes.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "data/HubFixture.h"
#include "economy/ContentRoundTrip.h"
#include "enemies/EnemiesDefine.h"
#include "items/ItemFactory.h"
#include "level/LevelData.h"
#include "level/SurvivalData.h"

namespace {

// The whole text as a decimal number, or -1: "3x" would be read as 3 by the roster and hide a typo.
int wholeNumber(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : -1;
}

std::vector<std::string> listedCodes(const char* group) {
    const auto list = econtest::contentJson("Defs/Levels");
    std::vector<std::string> codes;
    for (const auto& code : list[group]) codes.push_back(code.get<std::string>());
    return codes;
}

class LevelContentTest : public zbtest::HubTest {
protected:
    // Checks every (code, count, level) entry and returns the roster's weight: each enemy's HP at its
    // level, as the fight grows it, with no difficulty bonus.
    long long rosterWeight(const std::vector<std::string>& entries, const std::string& where) const {
        EXPECT_EQ(entries.size() % 3, 0u) << where;
        long long weight = 0;
        for (std::size_t i = 0; i + 2 < entries.size(); i += 3) {
            const EnemyDefine* kind = hub->enemiesDefine->getEnemies(entries[i]);
            const int count = wholeNumber(entries[i + 1]);
            const int level = wholeNumber(entries[i + 2]);
            EXPECT_NE(kind, nullptr) << where << ": no enemy kind " << entries[i];
            EXPECT_GE(count, 1) << where << ": " << entries[i] << " count " << entries[i + 1];
            EXPECT_GE(level, 1) << where << ": " << entries[i] << " level " << entries[i + 2];
            if (kind && count >= 1 && level >= 1) weight += static_cast<long long>(count) * kind->scaled(level - 1, 0).HP;
        }
        return weight;
    }
    long long wavesWeight(const LevelData& level) const {
        long long weight = 0;
        for (const auto* wave : {&level.turn1, &level.turn2, &level.turn3}) {
            EXPECT_FALSE(wave->empty()) << level.code;
            weight += rosterWeight(*wave, level.code);
        }
        return weight;
    }
};

TEST_F(LevelContentTest, EveryListedLevelLoadsInListOrder) {
    struct Case {
        const char* group;
        const std::vector<std::shared_ptr<LevelData>>& loaded;
        std::size_t count;
    };
    for (const Case& c : {Case{"story", hub->levelDatas, 30}, Case{"boss", hub->levelDatasBoss, 10}}) {
        const auto codes = listedCodes(c.group);
        EXPECT_EQ(codes.size(), c.count) << c.group;
        ASSERT_EQ(c.loaded.size(), codes.size()) << c.group << ": a listed level has no file";
        for (std::size_t i = 0; i < codes.size(); ++i) {
            EXPECT_EQ(c.loaded[i]->code, codes[i]);
            EXPECT_FALSE(c.loaded[i]->nameLevel.empty()) << codes[i];
            EXPECT_FALSE(c.loaded[i]->description.empty()) << codes[i];
            EXPECT_GT(c.loaded[i]->exp, 0) << codes[i];
            EXPECT_GT(c.loaded[i]->gold, 0) << codes[i];
        }
    }
}

TEST_F(LevelContentTest, StoryLevelsNameRealEnemiesDropsAndScrolls) {
    ASSERT_FALSE(hub->levelDatas.empty());
    for (const auto& level : hub->levelDatas) {
        const std::string& code = level->code;
        wavesWeight(*level);
        rosterWeight(level->boss, code + " boss");
        // A boss closes every fifth level of a chapter, and only those.
        const bool fifth = wholeNumber(code.substr(code.find('-') + 1)) % 5 == 0;
        EXPECT_EQ(level->boss.size() >= 2, fifth) << code;

        for (const auto* drops : {&level->materialTurn1, &level->materialTurn2, &level->materialTurn3}) {
            ASSERT_EQ(drops->size() % 2, 0u) << code << ": materials come in (id, quantity) pairs";
            for (std::size_t i = 0; i + 1 < drops->size(); i += 2) {
                EXPECT_NE(ItemFactory::GetItemById((*drops)[i]), "") << code << ": material " << (*drops)[i];
                EXPECT_GT((*drops)[i + 1], 0) << code << ": material " << (*drops)[i];
            }
        }
        EXPECT_FALSE(level->scroll.empty()) << code << ": the carrier would drop nothing";
        for (int id : level->scroll) EXPECT_NE(ItemFactory::GetScrollItemById(id), "") << code << ": scroll " << id;
    }
}

TEST_F(LevelContentTest, BossBattlesAreWavesAndNothingElse) {
    ASSERT_FALSE(hub->levelDatasBoss.empty());
    for (const auto& level : hub->levelDatasBoss) {
        EXPECT_TRUE(level->isBossBattle()) << level->code;
        wavesWeight(*level);
        // The battle's own loader reads only the three waves: anything else would be shown and never paid.
        EXPECT_TRUE(level->boss.empty()) << level->code;
        EXPECT_TRUE(level->materialTurn1.empty() && level->materialTurn2.empty() && level->materialTurn3.empty())
            << level->code;
        EXPECT_TRUE(level->scroll.empty()) << level->code;
    }
}

TEST_F(LevelContentTest, SurvivalCoversAWholeRunWithRealEnemies) {
    const auto& rounds = hub->_survivalDefine->_survivalRound;
    ASSERT_GE(rounds.size(), static_cast<std::size_t>(SurvivalData::kRoundsPerCycle));
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const std::string where = "round " + std::to_string(r);
        // The boss turn takes the last turn's place, so a boss round needs a turn before it.
        EXPECT_GE(rounds[r]._survivalTurn.size(), rounds[r].boss.empty() ? 1u : 2u) << where;
        for (const auto& turn : rounds[r]._survivalTurn) {
            EXPECT_FALSE(turn.turnData.empty()) << where;
            rosterWeight(turn.turnData, where);
        }
        rosterWeight(rounds[r].boss, where + " boss");
    }
}

TEST_F(LevelContentTest, EachChapterGetsHarderLevelByLevel) {
    // Only the waves count. A boss level's waves leave room for its boss, so they may be lighter
    // than the level before; every other level holds to the last level without a boss.
    struct Weight {
        std::string code;
        long long waves;
        bool boss;
    };
    std::map<std::string, std::vector<Weight>> chapters;
    for (const auto& level : hub->levelDatas) {
        chapters[level->code.substr(0, level->code.find('-'))].push_back(
            {level->code, wavesWeight(*level), level->boss.size() >= 2});
    }
    ASSERT_EQ(chapters.size(), 2u);
    for (const auto& [chapter, weights] : chapters) {
        ASSERT_EQ(weights.size(), 15u) << "chapter " << chapter;
        const Weight* plain = &weights.front();
        for (std::size_t i = 1; i < weights.size(); ++i) {
            const Weight& w = weights[i];
            if (w.boss) {
                EXPECT_GE(w.waves * 10, plain->waves * 6) << w.code << "'s waves are a mere prelude to its boss";
                continue;
            }
            EXPECT_GE(w.waves * 10, plain->waves * 9) << w.code << " is much easier than " << plain->code;
            plain = &w;
        }
        EXPECT_GE(plain->waves, weights.front().waves * 5 / 2)
            << "chapter " << chapter << " ends about as hard as it starts";
    }
}

TEST_F(LevelContentTest, ShippedFilesReadAndWriteBackUnchanged) {
    struct Case {
        const char* group;
        const char* folder;
    };
    for (const Case& c : {Case{"story", "GameData/LevelData/"}, Case{"boss", "GameData/BBLevel/"}}) {
        for (const auto& code : listedCodes(c.group)) {
            LevelData level;
            econtest::expectRoundTrip(level, c.folder + code);
        }
    }
    SurvivalData survival;
    econtest::expectRoundTrip(survival, "GameData/SurvivalData");
}

}  // namespace
