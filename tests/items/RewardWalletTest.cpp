#include <gtest/gtest.h>

#include "data/PlayerData.h"
#include "items/Item.h"
#include "items/RewardWallet.h"
#include "support/TestEngine.h"

namespace {

// A wallet without an inventory, and no hub at all.
struct WalletOnly : RewardWallet {
    PlayerData* profile = nullptr;
    PlayerData* wallet() const override { return profile; }
    Inventory* inventory() const override { return nullptr; }
};

class RewardWalletTest : public zbtest::EngineTest {};

Common::Item reward(Common::ItemTypeUI type, int number) {
    Common::Item item;
    item.code = "WOOD";
    item.type = static_cast<int>(type);
    item.number = number;
    return item;
}

}  // namespace

TEST_F(RewardWalletTest, ARewardPaysTheWalletItIsGivenAndSkipsWhatIsMissing) {
    using T = Common::ItemTypeUI;
    PlayerData hero;
    hero.initFirstTime();
    WalletOnly to;
    to.profile = &hero;
    const int gold = hero.gold, ruby = hero.ruby;

    reward(T::GOLD, 7).reward(2, to);
    reward(T::RUBY, 3).reward(1, to);
    reward(T::RES, 5).reward(1, to);  // no inventory to put it in: nothing, and no fault
    EXPECT_EQ(hero.gold, gold + 14);
    EXPECT_EQ(hero.ruby, ruby + 3);

    // Without a hub there is no wallet to pay.
    reward(T::GOLD, 7).reward(1);
    EXPECT_EQ(hero.gold, gold + 14);
}
