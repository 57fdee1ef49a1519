/*
 * Checks the popup that lists enemies with their level, attack, defence and health, by turning
 * rows and expected values into the same text and comparing the strings. One test feeds single
 * rows fixed numbers. The other spreads enemies over the field, the pool and a later wave, then
 * compares the sorted list before and after a hit. The arena must be built before the popup, which
 * attaches to its level controller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "enemies/EnemiesDefine.h"
#include "enemies/EnemiesPooling.h"
#include "enemies/EnemyFactory.h"
#include "enemies/EnemyInfo.h"
#include "enemies/FightFixture.h"
#include "enemies/PopupInfo.h"
#include "platform/ui/UiBuilder.h"

using namespace zbtest;

namespace {

std::string line(const EnemyInfo& row) {
    return row.txtName->text() + " | " + row.txtAtt->text() + " | " + row.txtDef->text() + " | " +
           row.txtHP->text();
}

// Takes the zero-based level, so level 4 reads "lv 5". The separators must match the overload
// above, or equal values would compare as different.
std::string line(const std::string& name, int level, int att, int def, int hp) {
    return name + " :lv " + std::to_string(level + 1) + " | Att = " + std::to_string(att) +
           " | Def = " + std::to_string(def) + " | HP = " + std::to_string(hp);
}

class PopupInfoTest : public FightTest {
protected:
    // Built on first use and then kept, so one popup is attached per test. Call arena() first,
    // because gm() dereferences the arena's controller.
    PopupInfo& popup() {
        if (!popup_) {
            popup_ = &PopupInfo::build(zb::UiBuilder::canvas("DevCanvas"));
            gm().attachInfo(*popup_);
        }
        return *popup_;
    }
    // The rows as shown, in a fixed order: the popup promises no order of its own.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto& r : popup().rows()) out.push_back(line(*r));
        std::sort(out.begin(), out.end());
        return out;
    }
    // Computes the numbers from the enemy's definition, not from the live enemy, so it fits only
    // an enemy that has lost no health.
    std::string scaled(const std::string& code, int level) {
        const EnemyStats s = hub->enemiesDefine->getEnemies(code)->scaled(level, DataHolder::difficult);
        return line(code, level, s.damage, s.defend, s.HP);
    }
    static std::string current(const Enemies& e) { return line(e._name, e.level, e.damage, e.defend, e.HP); }

    PopupInfo* popup_ = nullptr;
};

TEST_F(PopupInfoTest, RowShowsLevelFromOneAndPlainNumbers) {
    arena({.enemyCode = ""});
    struct Case {
        const char* name;
        int level, att, def, hp;
        const char* expected;
    };
    const Case cases[] = {
        {"Grubber", 0, 12, 3, 150, "Grubber :lv 1 | Att = 12 | Def = 3 | HP = 150"},
        {"Hulkin", 9, 0, 0, -7, "Hulkin :lv 10 | Att = 0 | Def = 0 | HP = -7"},
        {"Skulk", 49, 123456, 1000, 1 << 29, "Skulk :lv 50 | Att = 123456 | Def = 1000 | HP = 536870912"},
    };
    auto& canvas = zb::UiBuilder::canvas("Rows");
    for (const Case& c : cases) {
        auto& row = EnemyInfo::build(canvas, c.name, 800.0f);
        row.onShow(c.name, c.level, c.att, c.def, c.hp);
        EXPECT_EQ(line(row), c.expected);
    }
}

TEST_F(PopupInfoTest, ListsPooledFieldAndWaveEnemiesOnceWithTheirCurrentValues) {
    arena({.enemyCode = "Grubber", .enemyLevel = 2});
    Enemies& skulk = *FightArenaBuilder::spawnEnemy(gm(), "Skulk", 4, 14.0f);
    Enemies& hulkin = *FightArenaBuilder::spawnEnemy(gm(), "Hulkin", 1, 16.0f);
    Enemies& cleaver = *FightArenaBuilder::spawnEnemy(gm(), "Cleaver", 0, 18.0f);
    // Waiting in a later wave, hidden as the level keeps it.
    Enemies& ratchet = *EnemyFactory::create("Ratchet");
    // Only the level field is set here, so the expected row uses the enemy's current numbers
    // rather than stats scaled for level 3.
    ratchet.level = 3;
    ratchet.gameObject().setActive(false);
    gm().enemiesTurn2.push_back(ratchet.ref<Enemies>());
    frames(2);

    hulkin.hit(1 << 20);  // dead: off the field and into the pool
    cleaver.hit(1 << 20);
    zb::GameObject::destroy(&cleaver.gameObject());  // its pool entry outlives it
    auto& pool = *EnemiesPooling::instance();
    pool.add(skulk);  // a pooled enemy brought back into play is on the field as well
    // Hulkin, Cleaver and Skulk. Skulk is reachable through both field and pool but must give one
    // row, and destroyed Cleaver must give none.
    ASSERT_EQ(pool.listEnemy.size(), 3u);

    popup().onShow();
    const std::string hulkinRow = current(hulkin);
    std::vector<std::string> expected{scaled("Grubber", 2), scaled("Skulk", 4), hulkinRow, current(ratchet)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(popup().gameObject().activeInHierarchy());

    // Shown again while up, it lists the values as they are now.
    const int before = enemy().HP;
    // Hits for more than the defence so that health drops; the assert below confirms it before the
    // new row is compared.
    enemy().hit(enemy().defend + 5);
    ASSERT_LT(enemy().HP, before);
    popup().onShow();
    expected = {current(enemy()), scaled("Skulk", 4), hulkinRow, current(ratchet)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown(), expected);
    frames(1);
    // Counts the child objects as well, since a stale row could stay under the content while
    // missing from rows().
    EXPECT_EQ(popup().content->transform().children().size(), expected.size()) << "old rows left behind";

    ASSERT_TRUE(popup().btnClose->click());
    // Closing may take several frames; the popup has to be inactive after 20.
    frames(20);
    EXPECT_FALSE(popup().gameObject().activeInHierarchy());
}

}  // namespace
