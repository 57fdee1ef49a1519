/*
 * Checks the shipped item data against the rules the game's tables must keep. The fixture loads
 * definitions, costs and views anew for each test, and the tests compare them with one another and
 * with the code tables in ItemEnums and ItemFactory. Codes must match kind and rarity, list
 * positions must match the id tables, recipes must name existing materials, and prices must rise
 * with rarity. One test also writes loaded objects back out and compares them with their files. An
 * edit to the content that breaks a link between tables shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "items/Inventory.h"
#include "items/ItemDefine.h"
#include "items/ItemEnums.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/NItemDefine.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "support/TestEngine.h"

namespace {

// A missing file is recorded as a failure and gives a null value, so the caller can go on to its
// comparison instead of parsing nothing.
nlohmann::json fileJson(const std::string& path) {
    auto text = zb::Engine::current().content().loadText(path);
    if (!text) {
        ADD_FAILURE() << "missing content " << path;
        return {};
    }
    return nlohmann::json::parse(*text);
}

// A file read in and written back must give the file's values: nothing lost, renamed or retyped.
template <class T>
void expectRoundTrip(T& set, const char* path) {
    // A failed ASSERT leaves only this helper. The calling test goes on with the next file, so the
    // path in the message tells which one failed.
    ASSERT_TRUE(set.loadShipped()) << path;
    // Compares parsed values rather than text, so spacing and the order of members do not count.
    EXPECT_EQ(nlohmann::json::parse(zb::fields::toText(set)), fileJson(path)) << path;
}

class ItemContentTest : public zbtest::EngineTest {
protected:
    // The base class goes first, because content is read through the current engine. If a load
    // fails here, the test body does not run.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(defs.loadShipped());
        ASSERT_TRUE(costs.loadShipped());
        ASSERT_TRUE(views.loadShipped());
    }
    // The summed stat amounts of an item at a level, by target.
    static int amount(const MainItem& item, IncreaTarget target, TypeBonus type, int level) {
        int sum = 0;
        for (const auto& o : item.optionItem) {
            // Flat amounts and percentages are summed apart, since 5 points and 5 percent cannot
            // be added together.
            if (o.getTarget() == target && o.getType() == type) sum += o.getValue(level);
        }
        return sum;
    }
    MainItemsDefine defs;
    NItemDefine costs;
    ItemDefine views;
};

TEST_F(ItemContentTest, ShippedFilesKeepEveryMember) {
    MainItemsDefine d;
    expectRoundTrip(d, "Defs/MainItemsDefine");
    NItemDefine n;
    expectRoundTrip(n, "Defs/NItemDefine");
    ItemDefine v;
    expectRoundTrip(v, "Defs/ItemDefine");

    Inventory inv;
    ASSERT_TRUE(inv.loadShippedValues());
    EXPECT_EQ(nlohmann::json::parse(inv.toJson()), fileJson("Records/InventoryMain"));
    EXPECT_EQ(inv.str, "Main");
    // The limit has to leave room for the slots that are open from the start.
    EXPECT_GE(inv.maxSlotMainItem, Inventory::kStartOpenSlots);
}

TEST_F(ItemContentTest, ThirtySixMainItemsOnePerKindAndRarity) {
    ASSERT_EQ(defs.mainItem.size(), 36u);
    // Six kinds in six rarities make 36. The loop ties each code to its item's kind and color, so
    // 36 different codes also mean that no pair occurs twice.
    std::set<std::string> codes;
    for (const auto& item : defs.mainItem) {
        const int kind = static_cast<int>(item.getItemType());
        EXPECT_EQ(item.code, ItemEnums::kindCode(kind) + "-TARV-" + ItemEnums::colorCode(item.color));
        EXPECT_EQ(ItemEnums::kindOfCode(item.code), kind);
        EXPECT_FALSE(item.name.empty() || item.icon.empty() || item.getDes().empty()) << item.code;
        EXPECT_GT(item.getSell(), 0) << item.code;
        EXPECT_FALSE(item.optionItem.empty()) << item.code;
        codes.insert(item.code);
    }
    EXPECT_EQ(codes.size(), 36u);
    // The six codes of the first-run inventory, which must have a definition.
    for (const char* start : {"ARMOR-TARV-WHITE", "RING-TARV-WHITE", "AMULET-TARV-WHITE", "SHOE-TARV-WHITE",
                              "PANTS-TARV-WHITE", "GLOVER-TARV-WHITE"}) {
        EXPECT_NE(defs.getMainByCode(start), nullptr) << start;
    }
}

TEST_F(ItemContentTest, EachKindHasItsRoleAndEveryRarityBeatsTheOneBelowAtEveryLevel) {
    // The stats that a kind must raise with a flat amount at level 0; its other stats may have no
    // positive flat amount there.
    struct Role {
        MainItemType kind;
        std::vector<IncreaTarget> raises;
    };
    const Role roles[] = {
        {MainItemType::ARMOR, {IncreaTarget::HP, IncreaTarget::DEF}},
        {MainItemType::PANTS, {IncreaTarget::HP, IncreaTarget::DEF}},
        {MainItemType::GLOVER, {IncreaTarget::ATK}},
        {MainItemType::RING, {IncreaTarget::ATK}},
        {MainItemType::AMULET, {IncreaTarget::HP, IncreaTarget::ATK}},
        {MainItemType::SHOE, {IncreaTarget::DEF, IncreaTarget::ATK}},
    };
    const IncreaTarget stats[] = {IncreaTarget::DEF, IncreaTarget::ATK, IncreaTarget::HP};
    for (const auto& role : roles) {
        const std::string kind = ItemEnums::kindCode(static_cast<int>(role.kind));
        // The same kind one rarity down. It is null for the first color, which has nothing to be
        // compared with.
        const MainItem* lower = nullptr;
        for (int color = 0; color < ItemEnums::kColorCount; ++color) {
            const MainItem* item = defs.getMainByCode(kind + "-TARV-" + ItemEnums::colorCode(color));
            ASSERT_NE(item, nullptr);
            for (const auto& o : item->optionItem) {
                // Options that change no stat would promise the player something the game never gives.
                EXPECT_TRUE(o.getTarget() == IncreaTarget::DEF || o.getTarget() == IncreaTarget::ATK ||
                            o.getTarget() == IncreaTarget::HP)
                    << item->code;
                // Whole numbers, so the text shown is the amount applied at every level.
                EXPECT_EQ(o.value, static_cast<float>(static_cast<int>(o.value))) << item->code;
                EXPECT_EQ(o.increaPerlevel, static_cast<float>(static_cast<int>(o.increaPerlevel)))
                    << item->code;
                EXPECT_GE(o.increaPerlevel, 1.0f) << item->code << ": every upgrade must show";
            }
            for (IncreaTarget target : stats) {
                const bool raises =
                    std::find(role.raises.begin(), role.raises.end(), target) != role.raises.end();
                // A ring needs a positive ATK here and no positive DEF or HP, so a missing role
                // stat fails and so does an extra one.
                EXPECT_EQ(amount(*item, target, TypeBonus::ADD, 0) > 0, raises)
                    << item->code << " target " << static_cast<int>(target);
                // Checking level 0 alone is not enough, because a smaller gain per level can lose
                // a lead: 10 plus 1 per level falls behind 8 plus 2 per level at level 3, with 13
                // against 14.
                for (int level = 0; lower && level <= MainItemInven::kMaxLevel; ++level) {
                    for (TypeBonus type : {TypeBonus::ADD, TypeBonus::PERCENT}) {
                        EXPECT_GE(amount(*item, target, type, level), amount(*lower, target, type, level))
                            << item->code << " level " << level;
                    }
                    // Only the flat amount of a role stat must be strictly higher. Percentages may
                    // be equal, as when neither item has one and both sums are 0.
                    if (raises) {
                        EXPECT_GT(amount(*item, target, TypeBonus::ADD, level),
                                  amount(*lower, target, TypeBonus::ADD, level))
                            << item->code << " level " << level;
                    }
                }
            }
            lower = item;
        }
    }
}

TEST_F(ItemContentTest, ScrollsFollowTheScrollIdTableAndCraftTheirProduct) {
    ASSERT_EQ(defs.scrollItems.size(), 30u);
    for (std::size_t i = 0; i < defs.scrollItems.size(); ++i) {
        const ScrollItem& s = defs.scrollItems[i];
        // The id table counts from 1 and the list from 0, so index 0 is checked against id 1.
        // Reordering the list would make an id stand for another scroll.
        EXPECT_EQ(s.code, ItemFactory::GetScrollItemById(static_cast<int>(i) + 1)) << "scroll index " << i;
        EXPECT_EQ(s.code, s.codeProduct + "-SCROLL");
        const MainItem* product = defs.getMainByCode(s.codeProduct);
        ASSERT_NE(product, nullptr) << s.code;
        EXPECT_EQ(s.color, product->color) << s.code;
        EXPECT_EQ(s.productIcon, product->icon) << s.code;
        // The price stands both in the scroll and in the cost table for its rarity, so an edit to
        // one must be made in the other.
        EXPECT_EQ(s.goldCost, costs.craftGold(s.color)) << s.code;
        EXPECT_EQ(s.rubyCost, costs.craftRuby(s.color)) << s.code;
        EXPECT_GT(s.getSell(), 0) << s.code;
        // The crafting screen shows three requirement rows.
        ASSERT_GE(s.getCostRes().size(), 2u) << s.code;
        ASSERT_LE(s.getCostRes().size(), 3u) << s.code;
        std::set<std::string> used;
        for (const auto& cost : s.getCostRes()) {
            const ResourceItem* material = defs.getResByCode(cost.code);
            ASSERT_NE(material, nullptr) << s.code << " needs " << cost.code;
            EXPECT_LE(material->color, s.color) << s.code << ": a recipe uses its own rarity or lower";
            // Together with the check above, this lets a scroll of rarity 3 use materials of
            // rarity 2 or 3 and no others.
            EXPECT_GE(material->color, s.color - 1) << s.code;
            EXPECT_GT(cost.cost, 0) << s.code;
            // The second member of the result is false when the code was already in the set, which
            // exposes a material listed twice.
            EXPECT_TRUE(used.insert(cost.code).second) << s.code << " lists " << cost.code << " twice";
        }
    }
    // Chests and gifts draw recipes by rarity: every rarity but white has one of each kind.
    for (int color = 1; color < ItemEnums::kColorCount; ++color) {
        // Both ends of the range are the same rarity and both are included. Five rarities with six
        // scrolls each make the 30.
        EXPECT_EQ(defs.itemsWithRange(ItemType::SCROLL, color, color).size(), 6u) << color;
    }
    // Indexes start at 0, so 29 is the last of the 30 scrolls. White has no scroll, and its lookup
    // gives -1.
    EXPECT_EQ(defs.getIDScrollByCode("GLOVER-TARV-RED-SCROLL"), 29);
    EXPECT_EQ(defs.getIDScrollByCode("GLOVER-TARV-WHITE-SCROLL"), -1);
}

TEST_F(ItemContentTest, MaterialsFollowTheMaterialIdTableTwoPerRarity) {
    ASSERT_EQ(defs.resourceItem.size(), 12u);
    for (std::size_t i = 0; i < defs.resourceItem.size(); ++i) {
        const ResourceItem& m = defs.resourceItem[i];
        EXPECT_EQ(m.code, ItemFactory::GetItemById(static_cast<int>(i) + 1)) << "material index " << i;
        // GetItemById takes ids from 1, whereas ItemDictonary gives the index from 0: the material
        // with id 7 has index 6.
        EXPECT_EQ(ItemFactory::ItemDictonary(m.code), static_cast<int>(i));
        // Neighbours share a rarity: the integer division gives 3 for both index 6 and index 7.
        EXPECT_EQ(m.color, static_cast<int>(i) / 2) << m.code;
        EXPECT_GE(m.minDrop, 1) << m.code;
        EXPECT_LE(m.minDrop, m.maxDrop) << m.code;
        EXPECT_GT(m.getSell(), 0) << m.code;
        if (i > 0) {
            // Equal prices are allowed along the list, but a drop is not.
            EXPECT_GE(m.getSell(), defs.resourceItem[i - 1].getSell()) << m.code;
        }
    }
    // Chest keys, in chest order.
    std::vector<std::string> keys;
    for (const auto& k : defs.attritionItems) {
        keys.push_back(k.code);
        EXPECT_TRUE(ItemEnums::isColor(k.color)) << k.code;
        EXPECT_GT(k.getSell(), 0) << k.code;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"SILVER-KEY", "GOLDEN-KEY", "DIAMOND-KEY", "LEGENDARY-KEY"}));
}

TEST_F(ItemContentTest, NoCodeIsPartOfAnotherCodeOfItsFamily) {
    // Older saves may have been stacked and counted by "code contains": with these codes both
    // readings agree.
    auto check = [](const auto& list) {
        for (const auto& a : list) {
            for (const auto& b : list) {
                // Compares addresses, so an entry skips only itself and two entries with the same
                // code would still fail. Both loops cover the whole list, so the order in which a
                // shorter and a longer code appear does not matter.
                if (&a != &b) {
                    EXPECT_EQ(b.code.find(a.code), std::string::npos) << a.code << " inside " << b.code;
                }
            }
        }
    };
    check(defs.resourceItem);
    check(defs.attritionItems);
}

TEST_F(ItemContentTest, UpgradesGetDearerWithRarityAndRiskierWithLevel) {
    ASSERT_EQ(costs.costToUpgrade.size(), 6u);
    for (std::size_t c = 0; c < costs.costToUpgrade.size(); ++c) {
        const auto& row = costs.costToUpgrade[c];
        // One entry for each step from 0 to 9. The size check is fatal because the loop below
        // reads ten entries without looking at the size again.
        ASSERT_EQ(row.gold.size(), 10u) << c;
        ASSERT_EQ(row.ruby.size(), 10u) << c;
        ASSERT_EQ(row.percent.size(), 10u) << c;
        for (std::size_t l = 0; l < 10; ++l) {
            // kNoPrice marks a step without a gold price. It passes here and is left out of the
            // rising-price checks below.
            EXPECT_TRUE(row.gold[l] == NItemDefine::kNoPrice || row.gold[l] > 0) << c << "/" << l;
            EXPECT_GT(row.ruby[l], 0) << c << "/" << l;  // every step can be bought with ruby
            EXPECT_GE(row.percent[l], 1) << c << "/" << l;
            EXPECT_LE(row.percent[l], 100) << c << "/" << l;
            if (l > 0) {
                // The chance must fall at every step, while ruby may stay level. With at least 1
                // percent at step 9, a strict fall needs at least 10 percent at step 0.
                EXPECT_LT(row.percent[l], row.percent[l - 1]) << c << "/" << l;
                EXPECT_GE(row.ruby[l], row.ruby[l - 1]) << c << "/" << l;
                if (row.gold[l] != NItemDefine::kNoPrice) {
                    EXPECT_GT(row.gold[l], row.gold[l - 1]) << c << "/" << l;
                }
            }
            // Compared step by step with the next lower rarity: ruby, and gold where there is a
            // price, must be higher, but the chance may be equal.
            if (c > 0) {
                const auto& below = costs.costToUpgrade[c - 1];
                EXPECT_GT(row.ruby[l], below.ruby[l]) << c << "/" << l;
                EXPECT_LE(row.percent[l], below.percent[l]) << c << "/" << l;
                if (row.gold[l] != NItemDefine::kNoPrice) {
                    EXPECT_GT(row.gold[l], below.gold[l]) << c << "/" << l;
                }
            }
        }
    }
    // The first step of a white item never fails: a new player's first upgrade succeeds.
    EXPECT_EQ(costs.upgradePercent(0, 0), 100);
    ASSERT_EQ(costs.goldCostToCraft.size(), 6u);
    ASSERT_EQ(costs.rubyCostToCraft.size(), 6u);
    // Starts at 1 because each entry is compared with the one before it. Entry 0 takes part as the
    // floor for entry 1, although white has no scroll.
    for (std::size_t c = 1; c < 6; ++c) {
        EXPECT_GT(costs.goldCostToCraft[c], costs.goldCostToCraft[c - 1]);
        EXPECT_GT(costs.rubyCostToCraft[c], costs.rubyCostToCraft[c - 1]);
    }
}

TEST_F(ItemContentTest, EveryRewardKindHasAViewAndEveryRarityARandomScrollView) {
    using Common::ItemTypeUI;
    // The factory gets its own copy of the definitions before the views are asked for names and
    // icons that come from them.
    ItemFactory::init(std::make_shared<MainItemsDefine>(defs));
    // Walks the enum by number, so a kind placed after SCROLL_RANDOM would not be checked.
    for (int t = 0; t <= static_cast<int>(ItemTypeUI::SCROLL_RANDOM); ++t) {
        const auto* entry = views.getItem(static_cast<ItemTypeUI>(t));
        ASSERT_NE(entry, nullptr) << "type " << t;
        EXPECT_GT(entry->scale.x, 0.0f);
        EXPECT_GT(entry->scale.y, 0.0f);
    }
    ASSERT_EQ(views.scrollIcons.size(), 6u);
    ASSERT_EQ(views.scrollName.size(), 6u);

    struct Case {
        ItemTypeUI type;
        const char* code;
        std::string icon, name;
    };
    // The expected text comes from different places: gold and energy take the icon of their view,
    // items use their definition, and a random scroll uses its code as an index. So 3 picks
    // scrollIcons[3], while 6 lies past the last of six entries and x is no number, and both give
    // blanks.
    const Case cases[] = {
        {ItemTypeUI::GOLD, "GOLD", views.getItem(ItemTypeUI::GOLD)->icon, "Gold"},
        {ItemTypeUI::ENERGY, "ENERGY", views.getItem(ItemTypeUI::ENERGY)->icon, "Energy"},
        {ItemTypeUI::RES, "CAT", defs.getResByCode("CAT")->icon, defs.getResByCode("CAT")->name},
        {ItemTypeUI::KEY, "SILVER-KEY", defs.getAttrByCode("SILVER-KEY")->icon, "Silver Key"},
        {ItemTypeUI::MAINITEM, "RING-TARV-RED", defs.getMainByCode("RING-TARV-RED")->icon,
         defs.getMainByCode("RING-TARV-RED")->name},
        {ItemTypeUI::SCROLL, "RING-TARV-RED-SCROLL", defs.getScrollByCode("RING-TARV-RED-SCROLL")->icon,
         defs.getScrollByCode("RING-TARV-RED-SCROLL")->name},
        {ItemTypeUI::SCROLL_RANDOM, "3", views.scrollIcons[3], "Random Mythical Scroll"},
        // A code that names nothing shows blank instead of failing the screen.
        {ItemTypeUI::RES, "NO-SUCH", "", ""},
        {ItemTypeUI::SCROLL_RANDOM, "6", "", ""},
        {ItemTypeUI::SCROLL_RANDOM, "x", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(views.getIcon(c.type, c.code), c.icon) << c.code;
        EXPECT_EQ(views.getName(c.type, c.code), c.name) << c.code;
    }
    // The 0.8 comes from the shipped views. A set without entries, like the one below, falls back
    // to a scale of 1.
    EXPECT_EQ(views.getScale(ItemTypeUI::MAINITEM), (zb::Vec2{0.8f, 0.8f}));
    ItemDefine empty;
    EXPECT_EQ(empty.getScale(ItemTypeUI::GOLD), (zb::Vec2{1.0f, 1.0f}));
}

}  // namespace
