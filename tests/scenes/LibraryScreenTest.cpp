/*
 * Opens the library from the main menu and compares what it draws with the definitions held by
 * ItemFactory. The tests press grid entries by index, then read the info box beside the grid and
 * check which entries carry the selection mark. Most expected values come from the same
 * definitions the screen shows, so the two must agree on order: entry i has to be definition i. A
 * few literal names, counts and lines pin the data and wording themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/ItemFactory.h"
#include "items/MainItem.h"
#include "items/MainItemsDefine.h"
#include "platform/ui/Image.h"
#include "scenes/UpgradeMenuFixture.h"

using namespace zb;

namespace {

class LibraryScreenTest : public upgtest::MenuTest {
protected:
    // An ASSERT that fails in here returns from this helper alone; the calling test still runs its
    // next line.
    void openLibrary() {
        enterMenu(0);
        ASSERT_TRUE(press(root("BtnLibrary")));
        engine->step();
        ASSERT_TRUE(shown(root("Library")));
    }
    GameObject* page(const char* name) { return under(root("Library"), name); }
    const MainItemsDefine& defs() { return *ItemFactory::definitions(); }
    // The entries whose selection mark shows.
    std::vector<int> marked(GameObject* grid, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            // Indices are collected instead of stopping at the first hit, so comparing with {5}
            // proves that entry 5 is marked and that the mark has left the entry chosen before.
            if (shown(under(under(grid, "Entry" + std::to_string(i)), "Mark"))) out.push_back(i);
        }
        return out;
    }
};

TEST_F(LibraryScreenTest, EveryItemByKindAndRarityWithItsOptionsAsOnANewItem) {
    openLibrary();
    GameObject* items = page("ItemLibrary");
    GameObject* info = under(items, "ItemInfo");
    const int count = static_cast<int>(defs().mainItem.size());
    // Six kinds by six rarities give 36, so the entries run from Entry0 to Entry35.
    ASSERT_EQ(count, 36);
    ASSERT_NE(under(items, "Entry35"), nullptr);
    EXPECT_EQ(marked(items, count), std::vector<int>{0});  // opening selects the first entry
    EXPECT_EQ(textOf(under(info, "Name")), "Worn Breastplate");
    EXPECT_EQ(textOf(under(info, "RarityLabel")), "Common");

    // A row per kind, a column per rarity: entry kind * 6 + rarity.
    struct Case {
        // 5 is kind 0 with rarity 5, 8 is 1 * 6 + 2, and 33 is 5 * 6 + 3.
        int entry;
        const char* code;
        const char* rarity;
        Color color;
    } cases[] = {{5, "ARMOR-TARV-RED", "Legendary", Color::rgba(1, 0.36f, 0.36f)},
                 {8, "RING-TARV-BLUE", "Rare", Color::rgba(0.5f, 0.66f, 1)},
                 {33, "SHOE-TARV-PINK", "Mythical", Color::rgba(1, 0, 1)}};
    for (const Case& c : cases) {
        ASSERT_TRUE(press(under(items, "Entry" + std::to_string(c.entry))));
        const MainItem& def = *defs().getMainByCode(c.code);
        EXPECT_EQ(marked(items, count), std::vector<int>{c.entry});
        EXPECT_EQ(textOf(under(info, "Name")), def.name) << c.code;
        EXPECT_EQ(under(info, "Name")->getComponent<Text>()->color, c.color) << c.code;
        EXPECT_EQ(textOf(under(info, "RarityLabel")), c.rarity);
        EXPECT_EQ(under(info, "RarityLabel")->getComponent<Text>()->color, c.color);
        EXPECT_EQ(textOf(under(info, "Description")), def.getDes());
        EXPECT_EQ(under(info, "Picture")->getComponent<Image>()->sprite, def.icon);
        for (std::size_t i = 0; i < 4; ++i) {
            GameObject* line = under(info, "Option" + std::to_string(i));
            ASSERT_EQ(shown(line), i < def.optionItem.size()) << c.code << " option " << i;
            if (i < def.optionItem.size()) {
                EXPECT_EQ(textOf(line), def.optionItem[i].getOpDesRichText(0));
            }
        }
    }
    // The option line reads as written for a red breastplate's first option.
    ASSERT_TRUE(press(under(items, "Entry5")));
    // The loop takes both sides from getOpDesRichText, so a change of wording would pass there;
    // this literal catches it.
    EXPECT_EQ(under(info, "Option0")->getComponent<Text>()->plainText(), "Additional max HP +2000 (+0)");
}

TEST_F(LibraryScreenTest, EveryMaterialWithItsRarityAndDropSize) {
    openLibrary();
    ASSERT_TRUE(press(root("BtnTabMaterials")));
    GameObject* mats = page("MaterialLibrary");
    EXPECT_TRUE(shown(mats));
    EXPECT_FALSE(shown(page("ItemLibrary")));
    GameObject* info = under(mats, "MaterialInfo");
    EXPECT_EQ(marked(mats, 12), std::vector<int>{0});
    EXPECT_EQ(textOf(under(info, "Name")), defs().resourceItem[0].name);
    EXPECT_EQ(textOf(under(info, "Drop")), "Drops 5 - 12 per find");

    ASSERT_TRUE(press(under(mats, "Entry9")));  // material id 10
    // Entries count from 0 and ids from 1, so entry 9 is id 10. The code is asserted first,
    // because the checks below mean nothing if the list is reordered.
    const ResourceItem& dragon = defs().resourceItem[9];
    ASSERT_EQ(dragon.code, "DRAGON-ENERGY");
    EXPECT_EQ(marked(mats, 12), std::vector<int>{9});
    EXPECT_EQ(textOf(under(info, "Name")), dragon.name);
    EXPECT_EQ(textOf(under(info, "RarityLabel")), "Imortal");
    EXPECT_EQ(textOf(under(info, "Drop")),
              "Drops " + std::to_string(dragon.minDrop) + " - " + std::to_string(dragon.maxDrop) + " per find");
    EXPECT_EQ(under(info, "Picture")->getComponent<Image>()->sprite, "mat/DRAGON-ENERGY");
}

}  // namespace
