#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "enemies/Coin.h"
#include "enemies/FightFixture.h"
#include "enemies/ItemsDrop.h"
#include "enemies/ListCoins.h"
#include "enemies/MaterialItems.h"
#include "enemies/RubyEat.h"
#include "hero/Set_number_show.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/ResourceItem.h"
#include "items/ScrollItem.h"
#include "level/GameResult.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"

using namespace zbtest;

namespace {

constexpr const char* kScroll = "ARMOR-TARV-GREEN-SCROLL";
// Where nothing of the arena stands: pickups shown there wait untouched.
constexpr float kAway = 40.0f;

bool shown(const zb::Ref<zb::GameObject>& obj) { return obj && obj->activeSelf(); }

class PickupTest : public FightTest {
protected:
    // A free arena: the hero alone at x = 4, the pools empty and waiting.
    void emptyArena() { arena({.enemyCode = ""}); }
    float heroX() { return hero().transform().position().x; }

    RubyEat& ruby(std::size_t i = 0) { return *gm()._rubies.at(i); }
    ItemsDrop& scroll(std::size_t i = 0) { return *gm()._itemsDrop.at(i); }
    MaterialItems& material(std::size_t i = 0) { return *gm()._materials.at(i); }
    std::vector<Coin*> coins() {
        std::vector<Coin*> out;
        for (const auto& c : ListCoins::instance()->coins) out.push_back(c.get());
        return out;
    }

    // Shows a ruby far away until the draw puts it at that height, then brings it over x.
    void rubyAt(RubyEat& r, float height, float x) {
        for (int i = 0; i < 100; ++i) {
            r.OnReady(kAway);
            if (r.transform().position().y == height) break;
        }
        ASSERT_EQ(r.transform().position().y, height);
        r.transform().setPosition({x, height, 0.0f});
    }
    // Moves a shown pickup onto the hero's feet.
    void ontoHero(zb::Component& pickup, float y) { pickup.transform().setPosition({heroX(), y, 0.0f}); }

    // A stand-in for another actor's box: a tall trigger over x, tagged as given.
    void probe(const std::string& tag, float x) {
        auto obj = zb::GameObject::create("Probe-" + tag);
        obj->tag = tag;
        obj->transform().localPosition = {x, 0.0f, 0.0f};
        obj->addComponent<zb::Collider2D>().setBox({6.0f, 8.0f}, {0.0f, 1.0f});
    }
    GameResult& result() {
        auto obj = zb::GameObject::create("GameResult");
        GameResult::ins = obj->addComponent<GameResult>().ref<GameResult>();
        return *GameResult::ins;
    }
    void kill(Enemies& e) {
        GameSave::heroOneHit = 0;
        e.hit(1 << 20);
        ASSERT_TRUE(e.isDie);
    }
    template <class T>
    static int collectable(const std::vector<zb::Ref<T>>& pool) {
        int n = 0;
        for (const auto& p : pool) n += p->canEat ? 1 : 0;
        return n;
    }
};

}  // namespace

// ---- coins ----

TEST_F(PickupTest, CoinIsWorthADrawFromTheLevelRangePlusTheGoldBonus) {
    emptyArena();
    struct Case {
        int min, max, bonus;
        std::set<int> values;  // every value the coin may be worth
    };
    const Case cases[] = {
        {1, 10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // The bonus percentage drops its fraction: 7 + 3, 9 + 2, 1 + 0.
        {7, 8, 50, {10}},
        {9, 10, 25, {11}},
        {1, 2, 50, {1}},
        {2, 4, 100, {4, 6}},
    };
    Coin& coin = *coins().front();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " +" << c.bonus << "%");
        GameSave::minGetCoin = c.min;
        GameSave::maxGetCoin = c.max;
        // The level start sets the bonus from the passive skill; set afterwards, it is what the coin sees.
        GameConfig::addGoldDropBase = c.bonus;
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            coin.OnShow({kAway, 1.0f, 0.0f});
            seen.insert(coin.getCoin);
        }
        EXPECT_EQ(seen, c.values);
    }
    // What the coin is worth is what the hero takes, shown in gold.
    frames(1);  // the throws of all those showings are spent far away
    GameSave::getCoin = 0;
    coin.OnShow({heroX(), 1.0f, 0.0f});
    const int worth = coin.getCoin;
    frames(1);
    EXPECT_FALSE(coin.cantGetCoin);
    EXPECT_EQ(GameSave::getCoin, worth);
    EXPECT_EQ(coin.txtCoin->shownValue, worth);
    EXPECT_EQ(coin.txtCoin->shownColor, NumberColor::Gold);
    EXPECT_TRUE(shown(coin.eff));
    EXPECT_FALSE(shown(coin._sprite));
}

TEST_F(PickupTest, CoinRingReusesTheOldestCoinEvenUncollected) {
    emptyArena();
    const std::vector<Coin*> ring = coins();
    const int n = static_cast<int>(ring.size());
    // Small bursts far left: the ring is not through yet, so every coin shown is a new one.
    for (int i = 0; i < 7; ++i) ListCoins::instance()->showCoin({-kAway, 1.0f, 0.0f});
    int first = 0;
    for (Coin* c : ring) first += c->cantGetCoin ? 1 : 0;
    ASSERT_GE(first, 14);
    ASSERT_LE(first, 28);
    for (int i = 0; i < n; ++i) EXPECT_EQ(ring[static_cast<std::size_t>(i)]->cantGetCoin, i < first) << i;

    // A boss-battle burst far right goes past the end of the ring: the oldest coins are taken away
    // uncollected, the newest of the first bursts stay where they fell.
    ListCoins::instance()->showCoinBBMode({kAway, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(ring.front()->transform().position().x, kAway);
    EXPECT_TRUE(ring.front()->cantGetCoin);
    EXPECT_FLOAT_EQ(ring[static_cast<std::size_t>(first - 1)]->transform().position().x, -kAway);
    for (Coin* c : ring) EXPECT_TRUE(c->cantGetCoin);
    EXPECT_EQ(GameSave::getCoin, 0);
}

// ---- who may take a pickup ----

TEST_F(PickupTest, OnlyTheHerosTouchCollectsAPickup) {
    emptyArena();
    GameConfig::soundVolume = 0.5f;
    GameResult& level = result();
    Coin& coin = *coins().front();
    const float x = 30.0f;
    for (const char* tag : {"heroAtt", "Pet", "skill1", "enemy", "Untagged"}) probe(tag, x);
    coin.OnShow({x, 1.0f, 0.0f});
    ruby().OnReady(x);
    scroll().onShow(kScroll, x);
    material().OnShow(3, 5, x);
    frames(3);
    EXPECT_TRUE(coin.cantGetCoin);
    EXPECT_TRUE(ruby().canEat);
    EXPECT_TRUE(scroll().canEat);
    EXPECT_TRUE(material().canEat);
    EXPECT_EQ(GameSave::getCoin + GameSave::getRuby, 0);
    EXPECT_TRUE(level.itemEat.empty());
    EXPECT_EQ(GameSave::itemsEat[2], 0);

    coin.transform().setPosition({heroX(), 1.0f, 0.0f});
    ontoHero(ruby(), RubyEat::kGroundHeight);
    ontoHero(scroll(), 0.1f);
    ontoHero(material(), -0.3f);
    frames(1);
    EXPECT_EQ(GameSave::getCoin, coin.getCoin);
    EXPECT_EQ(GameSave::getRuby, 1);
    EXPECT_EQ(level.itemEat, std::vector<std::string>{kScroll});
    EXPECT_EQ(GameSave::itemsEat[2], 5);
    // Each with its own sound.
    for (zb::AudioSource* s : {coin._audio.get(), ruby()._audio.get(), scroll()._audio.get(), material()._audio.get()}) {
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->clip);
        EXPECT_TRUE(s->isPlaying());
    }
}

// ---- rubies ----

TEST_F(PickupTest, RubyAppearsInTheAirOrOnTheGroundAndTheAirOneNeedsAJump) {
    emptyArena();
    std::set<float> heights;
    for (int i = 0; i < 100; ++i) {
        ruby(0).OnReady(kAway + 5.0f);
        heights.insert(ruby(0).transform().position().y);
        EXPECT_FLOAT_EQ(ruby(0).transform().position().x, kAway + 5.0f);
    }
    EXPECT_EQ(heights, (std::set<float>{RubyEat::kGroundHeight, RubyEat::kAirHeight}));

    // Over a standing hero, the air ruby stays; the ground ruby is taken at once.
    rubyAt(ruby(1), RubyEat::kAirHeight, heroX());
    seconds(1.0);
    EXPECT_TRUE(ruby(1).canEat);
    EXPECT_EQ(GameSave::getRuby, 0);
    rubyAt(ruby(2), RubyEat::kGroundHeight, heroX());
    frames(1);
    EXPECT_FALSE(ruby(2).canEat);
    EXPECT_EQ(GameSave::getRuby, 1);
    EXPECT_EQ(ruby(2).number->shownValue, 1);
    EXPECT_EQ(ruby(2).number->shownColor, NumberColor::Pink);
    EXPECT_FALSE(shown(ruby(2)._sprite));
    EXPECT_FALSE(shown(ruby(2).eff));
    EXPECT_TRUE(shown(ruby(2).effImpact));

    // A jump lifts the hero's body into the air ruby.
    gm().jump();
    gm().jumpUp();
    ASSERT_TRUE(Hero::jumping);
    EXPECT_GE(until([&] { return !ruby(1).canEat; }, 60), 0);
    EXPECT_EQ(GameSave::getRuby, 2);
}

TEST_F(PickupTest, ARubyShownAgainWhereTheHeroStandsIsTaken) {
    emptyArena();
    // The hero keeps standing on the spot of a ruby just taken, and the next kill drops the same ruby there.
    rubyAt(ruby(0), RubyEat::kGroundHeight, heroX());
    frames(1);
    ASSERT_EQ(GameSave::getRuby, 1);
    frames(10);
    rubyAt(ruby(0), RubyEat::kGroundHeight, heroX());
    frames(1);
    EXPECT_FALSE(ruby(0).canEat);
    EXPECT_EQ(GameSave::getRuby, 2);
}

// ---- expiry ----

TEST_F(PickupTest, RubiesScrollsAndMaterialsVanishAfterFiveSeconds) {
    emptyArena();
    struct Case {
        const char* what;
        std::function<void()> show;
        std::function<bool()> canEat;
        std::function<bool()> visible;
        std::function<void()> ontoHero;
    };
    const Case cases[] = {
        {"ruby", [&] { ruby().OnReady(kAway); }, [&] { return ruby().canEat; },
         [&] { return shown(ruby()._sprite) || shown(ruby().eff); },
         [&] { ontoHero(ruby(), RubyEat::kGroundHeight); }},
        {"scroll", [&] { scroll().onShow(kScroll, kAway); }, [&] { return scroll().canEat; },
         [&] { return scroll().gameObject().activeSelf(); }, [&] { ontoHero(scroll(), 0.1f); }},
        {"material", [&] { material().OnShow(3, 5, kAway); }, [&] { return material().canEat; },
         [&] { return shown(material().effect) || !material().spr->sprite.empty(); },
         [&] { ontoHero(material(), -0.3f); }},
    };
    GameResult& level = result();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        ASSERT_TRUE(c.canEat());
        EXPECT_TRUE(c.visible());
        seconds(4.9);
        EXPECT_TRUE(c.canEat());
        EXPECT_TRUE(c.visible());
        seconds(0.2);
        EXPECT_FALSE(c.canEat());
        EXPECT_FALSE(c.visible());
        // Gone is gone: walking over where it was gives nothing.
        c.ontoHero();
        frames(2);
    }
    EXPECT_EQ(GameSave::getRuby, 0);
    EXPECT_TRUE(level.itemEat.empty());
    EXPECT_EQ(GameSave::itemsEat[2], 0);
}

TEST_F(PickupTest, AScrollTakenInItsLastInstantCountsOnceAndHidesAfterASecond) {
    emptyArena();
    GameResult& level = result();
    scroll().onShow(kScroll, kAway);
    seconds(4.95);
    ASSERT_TRUE(scroll().canEat);
    ontoHero(scroll(), 0.1f);
    frames(1);
    EXPECT_EQ(level.itemEat, std::vector<std::string>{kScroll});
    EXPECT_TRUE(shown(scroll().impact));
    EXPECT_FALSE(shown(scroll().eff));
    EXPECT_FALSE(scroll().imgItem->gameObject().activeSelf());
    seconds(0.5);
    EXPECT_TRUE(scroll().gameObject().activeSelf()) << "the expiry was called off";
    seconds(0.6);
    EXPECT_FALSE(scroll().gameObject().activeSelf());
    // Put back together for the next drop.
    EXPECT_TRUE(shown(scroll().eff));
    EXPECT_TRUE(scroll().imgItem->gameObject().activeSelf());
    EXPECT_FALSE(shown(scroll().impact));
    EXPECT_EQ(level.itemEat.size(), 1u);
}

// ---- scroll and material contents ----

TEST_F(PickupTest, ScrollShowsItsPicturesAndGoesToTheLevelResultWhenThereIsOne) {
    emptyArena();
    const ScrollItem* def = ItemFactory::itemDefine->getScrollByCode(kScroll);
    ASSERT_TRUE(def);
    scroll().onShow(kScroll, heroX() + 30.0f);
    EXPECT_EQ(scroll().nameItem, kScroll);
    EXPECT_EQ(scroll().imgItem->sprite, def->productIcon);
    EXPECT_EQ(scroll().imgColor->sprite, def->icon);
    const zb::Vec3 p = scroll().transform().position();
    EXPECT_GE(p.x, heroX() + 28.0f);
    EXPECT_LE(p.x, heroX() + 32.0f);
    EXPECT_FLOAT_EQ(p.y, 0.1f);

    // No result screen yet: taken all the same, written nowhere.
    ontoHero(scroll(), 0.1f);
    frames(1);
    EXPECT_FALSE(scroll().canEat);

    GameResult& level = result();
    level.itemEat = {"HELMET-OLD-SCROLL"};
    scroll(1).onShow(kScroll, kAway);
    ontoHero(scroll(1), 0.1f);
    frames(1);
    EXPECT_EQ(level.itemEat, (std::vector<std::string>{"HELMET-OLD-SCROLL", kScroll}));
}

TEST_F(PickupTest, MaterialsAddTheirCountToTheirIdsSlot) {
    emptyArena();
    struct Drop {
        int code, num;
    };
    // Two of id 3 in one level share its slot; ids 1 and 12 are the table's ends.
    const Drop drops[] = {{3, 5}, {3, 7}, {1, 2}, {12, 40}};
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        MaterialItems& m = material(i);
        m.OnShow(drops[i].code, drops[i].num, kAway);
        const ResourceItem* res = ItemFactory::itemDefine->getResByCode(ItemFactory::GetItemById(drops[i].code));
        ASSERT_TRUE(res);
        EXPECT_EQ(m.res, res);
        EXPECT_EQ(m.spr->sprite, res->icon);
        EXPECT_FLOAT_EQ(m.transform().position().y, -0.3f);
        ontoHero(m, -0.3f);
        frames(1);
        EXPECT_FALSE(m.canEat);
        EXPECT_EQ(m.setNumber->shownValue, drops[i].num);
        EXPECT_EQ(m.setNumber->shownColor, NumberColor::Green);
        EXPECT_TRUE(m.spr->sprite.empty());
        EXPECT_TRUE(shown(m.effectEat));
        EXPECT_FALSE(shown(m.effect));
        EXPECT_FALSE(shown(m.superEffect));
    }
    std::array<int, 12> expected{};
    expected[0] = 2;
    expected[2] = 12;
    expected[11] = 40;
    EXPECT_EQ(GameSave::itemsEat, expected);
}

TEST_F(PickupTest, AMaterialShownWhereTheHeroStandsOnAnExpiredOneIsTaken) {
    emptyArena();
    // One expires under the hero's feet; the next drop re-uses it on the same spot.
    material(0).OnShow(3, 5, kAway);
    seconds(5.1);
    ontoHero(material(0), -0.3f);
    frames(5);
    ASSERT_FALSE(material(0).canEat);
    material(0).OnShow(3, 5, heroX());
    ontoHero(material(0), -0.3f);
    frames(1);
    EXPECT_FALSE(material(0).canEat);
    EXPECT_EQ(GameSave::itemsEat[2], 5);
}

// ---- drops from kills ----

// A story death runs in one order: the level's kill check (the count and the ruby), the scroll, the
// material, and only after all of them the enemy's own payout (experience and the kill counters).
TEST_F(PickupTest, AStoryKillRunsTheLevelsCheckAndDropsBeforeTheEnemysPayout) {
    arena({.enemyX = 14.0f});
    hero().setEnabled(false);
    GameConfig::percentRubyDropBase = 100;
    gm()._itemCode = {kScroll};
    enemy().hadItem = true;
    enemy().materialCodeDrop = 3;
    enemy().materialNumDrop = 4;
    const int kills = gm().kills;
    const int exp = GameSave::getExp;
    const int counted = DataHolder::Instance()->playerData->totalKillMons;
    int heard = 0;
    // Subscribed after the level's own listener, so it hears the death once the level has acted.
    enemy().killed.subscribe([&](Enemies&) {
        ++heard;
        EXPECT_EQ(gm().kills, kills + 1);
        EXPECT_TRUE(ruby(0).canEat);
        EXPECT_TRUE(shown(scroll(0).gameObject().ref()));
        EXPECT_TRUE(material(0).canEat);
        EXPECT_EQ(GameSave::getExp, exp) << "the enemy pays after the level's check";
        EXPECT_EQ(DataHolder::Instance()->playerData->totalKillMons, counted);
    });
    kill(enemy());
    EXPECT_EQ(heard, 1) << "one death, one event";
    EXPECT_GT(GameSave::getExp, exp);
    EXPECT_EQ(DataHolder::Instance()->playerData->totalKillMons, counted + 1);
}

TEST_F(PickupTest, StoryKillDropsFromTheFirstFreePickupAndAFullPoolDropsNothing) {
    arena({.enemyX = 14.0f});
    hero().setEnabled(false);
    GameConfig::percentRubyDropBase = 100;
    gm()._itemCode = {kScroll};
    // Every ruby and material out but the last; both scrolls out.
    const std::size_t lastRuby = gm()._rubies.size() - 1;
    const std::size_t lastMaterial = gm()._materials.size() - 1;
    for (std::size_t i = 0; i < lastRuby; ++i) ruby(i).OnReady(kAway);
    for (std::size_t i = 0; i < lastMaterial; ++i) material(i).OnShow(5, 1, kAway);
    for (std::size_t i = 0; i < gm()._itemsDrop.size(); ++i) scroll(i).onShow(kScroll, kAway);
    enemy().hadItem = true;
    enemy().materialCodeDrop = 3;
    enemy().materialNumDrop = 4;
    kill(enemy());
    EXPECT_TRUE(ruby(lastRuby).canEat);
    EXPECT_FLOAT_EQ(ruby(lastRuby).transform().position().x, enemy().transform().position().x);
    EXPECT_TRUE(material(lastMaterial).canEat);
    EXPECT_EQ(material(lastMaterial).code, 3);
    for (std::size_t i = 0; i < gm()._itemsDrop.size(); ++i) {
        EXPECT_FLOAT_EQ(scroll(i).transform().position().y, 0.1f);
        EXPECT_GE(scroll(i).transform().position().x, kAway - 2.0f) << "a full pool is left as it was";
    }

    // Now every pool is full: the next kill drops nothing and moves nothing.
    Enemies* second = FightArenaBuilder::spawnEnemy(gm(), "Grubber", 0, 20.0f);
    ASSERT_TRUE(second);
    second->hadItem = true;
    second->materialCodeDrop = 7;
    second->materialNumDrop = 4;
    kill(*second);
    for (const auto& r : gm()._rubies) EXPECT_NE(r->transform().position().x, 20.0f);
    for (const auto& m : gm()._materials) EXPECT_NE(m->code, 7);
    for (const auto& s : gm()._itemsDrop) EXPECT_GE(s->transform().position().x, kAway - 2.0f);
}

TEST_F(PickupTest, TheFirstPlayFightDropsNoRubyScrollOrMaterial) {
    struct Case {
        bool tutorialDone;
        int drops;  // collectable rubies, scrolls and materials each after the kill
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.tutorialDone ? "after the first play" : "first play");
        arena({.enemyX = 14.0f});
        hero().setEnabled(false);
        gm().tutorialDone = c.tutorialDone;
        GameConfig::percentRubyDropBase = 100;
        gm()._itemCode = {kScroll};
        enemy().hadItem = true;
        enemy().materialCodeDrop = 3;
        enemy().materialNumDrop = 4;
        kill(enemy());
        EXPECT_EQ(collectable(gm()._rubies), c.drops);
        EXPECT_EQ(collectable(gm()._itemsDrop), c.drops);
        EXPECT_EQ(collectable(gm()._materials), c.drops);
        startGame();
    }
}
