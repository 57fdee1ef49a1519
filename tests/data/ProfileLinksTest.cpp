#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/PlayerData.h"
#include "data/PlayerDefine.h"
#include "data/ProfileLinks.h"
#include "support/TestEngine.h"

namespace {

// Neighbours of a profile made by hand: no hub, no inventory, no skill records.
struct HandMadeLinks : ProfileLinks {
    PlayerDefine define;
    std::array<PlayerData*, 2> profiles{nullptr, nullptr};
    // Mutable because addDone is const in the interface, yet the test has to remember each report.
    mutable std::vector<std::tuple<unsigned, std::string, int>> reported;

    void addDone(unsigned books, const std::string& code, int value) const override {
        reported.emplace_back(books, code, value);
    }
    std::array<PlayerData*, 2> heroProfiles() const override { return profiles; }
    const PlayerDefine* defineOf(const PlayerData&) const override { return &define; }
    MainItemInven* mainItem(const std::string&) const override { return nullptr; }
    // The starting armour gives +50 % and then +10 hit points.
    void optionsOf(const std::string& key, const std::function<void(int, int, int)>& fn) const override {
        if (key != "ARMOR-TARV-WHITE|1") return;
        fn(2, 1, 50);
        fn(2, 0, 10);
        fn(1, 0, 99);  // an attack option: not counted in hit points
    }
    std::optional<int> passiveEffect(const PlayerData&, const char* code) const override {
        return std::string(code) == "ADD-HP" ? std::optional<int>(10) : std::nullopt;
    }
    std::vector<int> growthGiftLevels() const override { return {0, 5, 9}; }
};

class ProfileLinksTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        links.define.baseHp = 100;
        // The last field grows by 100 a row, so row 1 ends in 100, the experience with which the
        // tests expect to reach level 1.
        for (int i = 0; i < 100; ++i) links.define.playerStats.push_back("0,0,0," + std::to_string(100 * i));
        first.str = PlayerData::kFirstHeroStr;
        second.str = "PrincessDark";
        links.profiles = {&first, &second};
        for (PlayerData* p : {&first, &second}) {
            p->link(&links);
            p->initFirstTime();
        }
        // Subscribed after both profiles are initialised, so whatever setup raises stays out of
        // the expected list.
        PlayerData::onChanged.subscribe([this](PlayerData& p, PlayerData::Change c) { changes.emplace_back(&p, c); });
    }
    HandMadeLinks links;
    PlayerData first, second;
    std::vector<std::pair<PlayerData*, PlayerData::Change>> changes;
};

}  // namespace

TEST_F(ProfileLinksTest, AProfileWorksFromTheNeighboursItWasHandedWithoutAHub) {
    first.calHP();
    // The order matters: 100 * 1.5 = 150, + 10 = 160, * 1.1 = 176. Adding the flat 10 before the
    // 50 % would give 165 before the passive bonus.
    EXPECT_EQ(first.hp, 176);  // (100 + 50 % + 10) + 10 % from the passive skill
    // At level 0 only the first gift level, 0, is reached; the entries for 5 and 9 stay at -1.
    EXPECT_EQ(first.rewardGrownGift, (std::vector<int>{0, -1, -1}));

    first.addGold(5);
    EXPECT_EQ(second.gold, first.gold);  // the wallet is shared through the handed profiles

    first.addExp(100);
    EXPECT_EQ(first.level, 1);
    ASSERT_EQ(links.reported.size(), 1u);
    EXPECT_EQ(links.reported[0], std::make_tuple(unsigned{ProgressTracker::Achievements}, std::string("REACH-LEVEL"), 1));
}

TEST_F(ProfileLinksTest, WalletLevelAndEquipmentChangesAreRaisedForTheBadges) {
    using C = PlayerData::Change;
    first.addGold(5);
    first.addRuby(-1);
    first.addEnergy(1);
    first.addSkip(1);
    first.addExp(100);
    first.equippItem(1, "RING-X|9");
    first.UnEquippItem(1);
    // Order and repetition both count: equipping and unequipping each raise Equipment once, and
    // addExp raises Level alone.
    const std::vector<std::pair<PlayerData*, C>> expected{{&first, C::Gold},  {&first, C::Ruby},
                                                          {&first, C::Energy}, {&first, C::Skip},
                                                          {&first, C::Level}, {&first, C::Equipment},
                                                          {&first, C::Equipment}};
    EXPECT_EQ(changes, expected);

    // A refused spend changes nothing and tells nobody.
    changes.clear();
    EXPECT_ANY_THROW(first.addRuby(-1000000));
    EXPECT_TRUE(changes.empty());
}
