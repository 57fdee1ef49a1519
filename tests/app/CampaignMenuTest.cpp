// The campaign's chest visits through the treasure screen's buttons: the free chest once its
// countdown has run out, then every chest the held keys open, ten at a time while ten are held.
#include <gtest/gtest.h>

#include "app/CampaignMenu.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "scenes/UpgradeMenuFixture.h"

namespace {

class CampaignMenuTest : public upgtest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        enterMenu();
        if (shown(root("EnterYourName"))) {
            ASSERT_TRUE(press(under(root("EnterYourName"), "BtnOk")));
            engine->step();
        }
    }
    CampaignMenu menu() {
        return CampaignMenu(*engine, [this](int n) {
            for (int i = 0; i < n; ++i) engine->step();
        });
    }
    Inventory& inv() { return *hub().inventory; }
    int keys(const char* code) { return inv().getAllAttrByCode(code); }
    int rewards() { return static_cast<int>(inv().resourceItems.size() + inv().scrollItems.size()); }
};

TEST_F(CampaignMenuTest, FreeChestsWaitForTheirCountdownThenKeysOpenEveryChestTheyCan) {
    CampaignMenu m = menu();
    EXPECT_EQ(m.claimFreeChests(), 0) << "the countdown starts with the first visit";
    EXPECT_FALSE(shown(root("Treasure"))) << "the screen is closed again";

    engine->clock().pin(kMenuClock + 601);
    const int before = rewards();
    EXPECT_EQ(m.claimFreeChests(), 1) << "the silver chest's ten minutes are over, the others' not";
    EXPECT_GT(rewards(), before);
    EXPECT_EQ(m.claimFreeChests(), 0) << "one free chest per countdown";

    inv().pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 12));
    inv().pickUpAItem(ItemFactory::makeAAttrItem("GOLDEN-KEY", 1));
    EXPECT_EQ(m.openChestsWithKeys(), 13);
    EXPECT_EQ(keys("SILVER-KEY"), 0);
    EXPECT_EQ(keys("GOLDEN-KEY"), 0);
    EXPECT_FALSE(shown(root("Treasure")));
    EXPECT_FALSE(shown(root("RevealOne")));
    EXPECT_FALSE(shown(root("RevealTen")));
    EXPECT_EQ(m.openChestsWithKeys(), 0);
}

}  // namespace

// The campaign names a story level on normal or hard by its code and the difficulty's word; the
// level's own code must come back whole, or the campaign would look up the wrong record.
TEST(CampaignMenuCodesTest, AStoryCodeCarriesItsDifficulty) {
    const struct {
        const char* code;
        int difficulty;
        const char* level;
    } cases[] = {{"1-3", 0, "1-3"}, {"2-15 normal", 1, "2-15"}, {"1-1 hard", 2, "1-1"}, {"b1-2", 0, "b1-2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CampaignMenu::difficultyOf(c.code), c.difficulty) << c.code;
        EXPECT_EQ(CampaignMenu::levelOf(c.code), c.level) << c.code;
    }
}
