/*
 * Drives the main menu's pre-play panel through button presses and checks what it shows, charges
 * and opens. The fixture starts a local web server, restarts the engine with that address and
 * enters the menu. A test then seeds records, tickets, energy or bag slots, calls open() for a
 * level and presses on from there. Records and the server's reply have to be set before open(),
 * since opening the panel sends the leaderboard request. That reply crosses threads, so it is
 * guarded by a mutex and awaited with stepUntil(). Two plain tests at the end check name and time
 * formatting without the engine.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "level/GameResult.h"
#include "level/HighScore.h"
#include "level/LevelData.h"
#include "level/LevelUpPopup.h"
#include "level/PrePlay.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"
#include "scenes/UpgradeMenuFixture.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;

// The pre-play panel of the main menu, opened from the story map, with the leaderboard served by a
// real web service on 127.0.0.1 whose reply the test sets.
class PrePlayTest : public upgtest::MenuTest {
protected:
    // The order matters: the route exists before the server starts, the server runs before its
    // address goes into the options, and the scenes are registered before the first one is loaded.
    void SetUp() override {
        // Runs on a server thread while the test steps the engine, hence the lock. It reads the
        // reply when the request arrives, so a later serve() affects only later requests.
        local.server.Post("/zorvik-brawl2/getListTop.php", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            askedFor = req.get_param_value("level_id");
            res.status = status;
            res.set_content(reply, "application/json");
        });
        ASSERT_TRUE(local.start());
        zb::EngineOptions options;
        options.serverUrl = local.base();
        restart(options);
        // A pinned clock keeps time-based menu state the same on each run.
        engine->clock().pin(1798020000);
        registerGameScenes(engine->scenes());
        engine->scenes().loadScene("SelectCharacter");
        engine->step();
        enterMenu();
    }
    void TearDown() override {
        // The engine goes first: its kept-alive connections would hold the server's workers.
        MenuTest::TearDown();
        local.stop();
    }
    // Sets the answer for requests still to come; call it before open(), which triggers the
    // request.
    void serve(std::string text, int code = 200) {
        std::lock_guard lock(mutex);
        reply = std::move(text);
        status = code;
    }
    std::string asked() {
        std::lock_guard lock(mutex);
        return askedFor;
    }
    // The reply arrives in real time, while engine frames could run out in an instant. Sleeping 1
    // ms per check gives the server thread time to answer: 3000 checks last at least three
    // seconds.
    bool stepUntil(const std::function<bool()>& done, int frames = 3000) {
        return engine->runUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                return done();
            },
            frames);
    }
    // Seeds a record directly, without playing. Stars and time are stored as given, so a test that
    // goes on to skip the level should pass a time that matches its stars: skipping works the
    // stars out again from the time, as 45 seconds for 2 stars.
    static void win(const std::string& name, int stars, int time = 100) {
        HighScore::getInstance().setRecord(name, time, stars, 0);
    }
    // Opens the story map and the pre-play of a chapter 1 level, as a player does.
    void open(int levelNumber) {
        // A map left open by an earlier call in the same test is closed first, so each call starts
        // from the menu's own button.
        if (zb::GameObject* map = root("SelectLevel")) map->setActive(false);
        ASSERT_TRUE(press(root("BtnStoryMap")));
        // The level has to be reachable on the map, which is why tests record a win on the level
        // before it.
        ASSERT_TRUE(press(root("Level1-" + std::to_string(levelNumber))));
        ASSERT_TRUE(shown(panel()));
    }
    zb::GameObject* panel() { return root("PrePlay"); }
    std::string nameRow(int i) { return textOf(under(panel(), "TopName" + std::to_string(i))); }
    std::string timeRow(int i) { return textOf(under(panel(), "TopTime" + std::to_string(i))); }
    PlayerData& player() { return *hub().playerData; }
    // Leaves exactly `free` slots of the material bag open.
    void bagWithFreeSlots(int free) {
        // Materials and scrolls share these slots, so both count as used: with 3 materials and 1
        // scroll, asking for 2 free slots opens 6. The assertion checks that the inventory does
        // the same sum.
        Inventory& inv = *hub().inventory;
        inv.currentOpenSlotResource =
            static_cast<int>(inv.resourceItems.size() + inv.scrollItems.size()) + free;
        inv.save();
        ASSERT_EQ(inv.getFreeSlotResource(), free);
    }
    // Searches the story levels only, not the boss list. An unknown code throws, which fails the
    // test at once instead of handing back a reference to nothing.
    const LevelData& definition(const std::string& code) {
        for (const auto& l : hub().levelDatas) {
            if (l->code == code) return *l;
        }
        throw std::runtime_error("no level " + code);
    }
    GameResult& result() { return *engine->scenes().findObjectOfType<GameResult>(true); }

    zbtest::LocalHttpServer local;
    // Guards reply, status and askedFor, which the server thread and the test both touch; go
    // through serve() and asked() rather than the fields.
    std::mutex mutex;
    // A test that never calls serve() gets a valid leaderboard with no rows.
    std::string reply = "[]";
    int status = 200;
    std::string askedFor;
};

TEST_F(PrePlayTest, ShowsWhatTheLevelOffers) {
    open(1);
    // Expected texts come from the loaded definition, not from literals, so editing the level's
    // data does not break them. The slot checks further down do rely on 1-1 offering at least one
    // scroll and one material.
    const LevelData& level = definition("1-1");
    EXPECT_EQ(textOf(under(panel(), "Name")), level.nameLevel);
    EXPECT_EQ(textOf(under(panel(), "Des")), level.description);
    EXPECT_EQ(textOf(under(panel(), "GoldBonus")), std::to_string(level.gold));
    EXPECT_EQ(textOf(under(panel(), "ExpBonus")), std::to_string(level.exp));
    EXPECT_TRUE(shown(under(panel(), "ModeEASY")));
    EXPECT_FALSE(shown(under(panel(), "ModeNORMAL")));
    // One slot per scroll, the rest hidden; the first-run record of 1-1 has no star, so no skip.
    for (std::size_t i = 0; i < 4; ++i) {
        zb::GameObject* slot = under(panel(), "Scroll" + std::to_string(i + 1));
        EXPECT_EQ(shown(slot->findChild("Name")), i < level.scroll.size()) << i;
    }
    EXPECT_FALSE(textOf(under(panel(), "Scroll1")->findChild("Name")).empty());
    EXPECT_TRUE(shown(under(panel(), "Material1")->findChild("Name")));
    EXPECT_FALSE(textOf(under(panel(), "Material1")->findChild("Name")).empty());
    EXPECT_TRUE(shown(root("BtnSkipLevel")));
    EXPECT_FALSE(root("BtnSkipLevel")->getComponent<zb::Button>()->isUsable());
}

// The panel has four scroll slots and four material slots, so level data that offers more could
// not be shown in full. Boss levels are held to the same limit.
TEST_F(PrePlayTest, EveryLevelFitsThePanelsSlots) {
    for (const auto* list : {&hub().levelDatas, &hub().levelDatasBoss}) {
        for (const auto& level : *list) {
            SCOPED_TRACE(level->code);
            std::vector<int> materials;
            for (const auto* wave : {&level->materialTurn1, &level->materialTurn2, &level->materialTurn3}) {
                // A wave's list is flat pairs of code and amount, so steps of two visit the codes
                // only. A code is counted once across the three waves: {1, 5, 2, 6} and {2, 3}
                // need two slots, not three.
                for (std::size_t k = 0; k < wave->size(); k += 2) {
                    if (std::find(materials.begin(), materials.end(), (*wave)[k]) == materials.end())
                        materials.push_back((*wave)[k]);
                }
            }
            EXPECT_LE(level->scroll.size(), 4u);
            EXPECT_LE(materials.size(), 4u);
        }
    }
}

TEST_F(PrePlayTest, LeaderboardShowsTheRowsItGotAndDashesForTheRest) {
    win("1-1", 3);
    // The two rows differ on purpose: the time comes once as text and once as a number, and the
    // dates are valid, null or nonsense. Both rows must still be accepted.
    serve(R"([{"name":"Ann","level_id":"1-2-0","time":"125.7","created":"2026-12-01","modified":"2026-12-02"},
              {"name":"Bob","level_id":"1-2-0","time":59,"created":null,"modified":"x"}])");
    open(2);
    // Until the answer comes the rows wait.
    EXPECT_EQ(nameRow(1), "Loading ...");
    EXPECT_EQ(timeRow(1), "");
    ASSERT_TRUE(stepUntil([&] { return nameRow(1) != "Loading ..."; }));
    EXPECT_FALSE(shown(under(panel(), "OfflineNote")));
    // The id sent is the level code with "-0" after it.
    EXPECT_EQ(asked(), "1-2-0");
    EXPECT_EQ(nameRow(1), "Ann");
    // 125.7 seconds is 2 * 60 + 5, with the fraction dropped.
    EXPECT_EQ(timeRow(1), "2m5s");
    EXPECT_EQ(nameRow(2), "Bob");
    EXPECT_EQ(timeRow(2), "0m59s");
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(nameRow(i), "--") << i;
        EXPECT_EQ(timeRow(i), "--") << i;
    }
}

// Covers an error status as well as replies that arrive with status 200 but cannot be used. In
// each case none of the five rows may change, even if part of the body could be read.
TEST_F(PrePlayTest, AFailedLeaderboardKeepsLoading) {
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    for (const Case& c : {Case{"server error page", "<html>Internal error</html>", 500},
                          Case{"an object, not rows", R"({"name":"Ann"})", 200},
                          Case{"a row of the wrong shape", R"([{"name":["Ann"],"time":"5"}])", 200},
                          Case{"not JSON at all", "[{", 200}}) {
        SCOPED_TRACE(c.what);
        serve(c.body, c.status);
        // Without this the "Fail" logged by the previous case would end the wait below before the
        // new reply had come.
        engine->log().clearLines();
        open(1);
        ASSERT_TRUE(stepUntil([&] { return engine->log().contains("Fail"); }));
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(nameRow(i), "Loading ...");
            EXPECT_EQ(timeRow(i), "");
        }
        // Beside the rows, a note says why nothing comes.
        EXPECT_TRUE(shown(under(panel(), "OfflineNote")));
        EXPECT_EQ(textOf(under(panel(), "OfflineNote")), PrePlay::kOfflineNote);
        // Hides the panel so that the next case opens it afresh and sends a new request.
        root("PrePlay")->setActive(false);
    }
}

TEST_F(PrePlayTest, AGreyedSkipSaysItNeedsTheLevelWonFirst) {
    struct Case {
        const char* what;
        int level;
        int stars;  // -1: never played
        bool canSkip;
    };
    // The levels must stay in rising order. Each case also gives the level before it three stars,
    // so the case for 5 overwrites the starless record of 1-4 that the case for 4 depends on.
    for (const Case& c : {Case{"never played", 3, -1, false}, Case{"played without a star", 4, 0, false},
                          Case{"won with a star", 5, 1, true}}) {
        SCOPED_TRACE(c.what);
        // With -1 no record is written at all, which differs from a record with 0 stars; neither
        // allows a skip.
        if (c.stars >= 0) win("1-" + std::to_string(c.level), c.stars);
        if (c.level > 1) win("1-" + std::to_string(c.level - 1), 3);
        open(c.level);
        zb::GameObject* skip = root("BtnSkipLevel");
        ASSERT_TRUE(shown(skip));
        EXPECT_EQ(skip->getComponent<zb::Button>()->interactable, c.canSkip);
        EXPECT_EQ(shown(under(panel(), "SkipReason")), !c.canSkip);
        // The text is set even when the note is hidden, as in the last case.
        EXPECT_EQ(textOf(under(panel(), "SkipReason")), PrePlay::kSkipReason);
        root("PrePlay")->setActive(false);
    }
}

// From 15 energy the first play leaves 5, which is too little for a second. The refused play must
// change neither the energy nor the play count.
TEST_F(PrePlayTest, PlayPaysTenEnergyOrShowsWhyNot) {
    PlayerData& p = player();
    p.energy = 15;
    p.save();
    const int plays = p.playCount;
    open(1);
    ASSERT_TRUE(press(root("BtnPlayLevel")));
    EXPECT_EQ(p.energy, 5);
    EXPECT_EQ(p.playCount, plays + 1);
    // The count must also reach the stored save, not just the object in memory.
    EXPECT_EQ(storedPlayer()["playCount"], plays + 1);
    EXPECT_TRUE(shown(root("LoadingGamePlay")));
    // Put away by hand so that the panel can be used again and the last check sees whether the
    // refused play brings it back.
    root("LoadingGamePlay")->setActive(false);

    ASSERT_TRUE(press(root("BtnPlayLevel")));
    EXPECT_TRUE(shown(root("NotEnoughtStamina")));
    EXPECT_EQ(p.energy, 5);
    EXPECT_EQ(p.playCount, plays + 1);
    EXPECT_FALSE(shown(root("LoadingGamePlay")));
}

// Two free slots are few enough to raise the warning. Nothing is charged while it is open or after
// Cancel; accepting takes the ten energy, 50 to 40, but leaves playCount alone, unlike a play that
// meets no warning.
TEST_F(PrePlayTest, ANearlyFullBagWarnsBeforePlayingAndAcceptingPlaysWithoutCountingThePlay) {
    PlayerData& p = player();
    p.energy = 50;
    const int plays = p.playCount;
    bagWithFreeSlots(2);
    open(1);
    ASSERT_TRUE(press(root("BtnPlayLevel")));
    EXPECT_TRUE(shown(root("OutSlotItems")));
    EXPECT_EQ(p.energy, 50);
    ASSERT_TRUE(press(root("BtnCancelOutSlotItems")));
    EXPECT_FALSE(shown(root("LoadingGamePlay")));
    EXPECT_EQ(p.energy, 50);

    ASSERT_TRUE(press(root("BtnPlayLevel")));
    ASSERT_TRUE(press(root("BtnOkOutSlotItems")));
    EXPECT_FALSE(shown(root("OutSlotItems")));
    EXPECT_EQ(p.energy, 40);
    EXPECT_EQ(p.playCount, plays);
    EXPECT_TRUE(shown(root("LoadingGamePlay")));
}

// The third way out of the warning, beside Cancel and OK: it closes both the warning and the
// panel, opens the inventory at its materials, and leaves the energy at 50.
TEST_F(PrePlayTest, TheBagWarningsExtendLeavesThePanelForTheMaterialBagWithoutPaying) {
    PlayerData& p = player();
    p.energy = 50;
    bagWithFreeSlots(2);
    open(1);
    ASSERT_TRUE(press(root("BtnPlayLevel")));
    ASSERT_TRUE(press(root("BtnExtendOutSlotItems")));
    EXPECT_FALSE(shown(root("OutSlotItems")));
    EXPECT_FALSE(shown(panel()));
    EXPECT_TRUE(shown(root("Inventory")));
    EXPECT_TRUE(shown(root("MaterialPage")));
    EXPECT_FALSE(shown(root("LoadingGamePlay")));
    EXPECT_EQ(p.energy, 50);
    // The tab's own EXTEND is one press away and sells material slots.
    ASSERT_TRUE(press(root("BtnExtendMaterials")));
    EXPECT_EQ(textOf(under(root("ExtendPanel"), "Title")), "EXTEND MATERIALS");
}

TEST_F(PrePlayTest, SkipWithTwoFreeSlotsWarnsFirstThenPaysTheLevelOutAsAVictory) {
    // 45 seconds lies in the two-star band of 31 to 60, so the stars worked out by the skip agree
    // with the stored ones. 1-7 gets no record, which the last check of this test needs.
    for (int l = 1; l <= 6; ++l) win("1-" + std::to_string(l), 2, 45);
    PlayerData& p = player();
    p.skip = 1;
    // One point short of the next level, so whatever experience the skip pays is enough to raise
    // it.
    p.exp = p.getNextLevelExp() - 1;
    p.save();
    const int gold = p.gold;
    const int levelBefore = p.level;
    bagWithFreeSlots(2);
    open(6);
    ASSERT_TRUE(root("BtnSkipLevel")->getComponent<zb::Button>()->isUsable());

    // The warning comes before the ticket is taken, so at this point p.skip is still 1 and no
    // result is shown.
    ASSERT_TRUE(press(root("BtnSkipLevel")));
    EXPECT_TRUE(shown(root("OutSlotItems")));
    EXPECT_EQ(p.skip, 1);
    EXPECT_FALSE(shown(result().popup.get()));

    // Accepted, the skip goes on without looking at the bag again.
    ASSERT_TRUE(press(root("BtnOkOutSlotItems")));
    EXPECT_EQ(p.skip, 0);
    ASSERT_TRUE(shown(result().popup.get()));
    EXPECT_TRUE(shown(under(result().popup.get(), "GroupWin")));

    const LevelData& level = definition("1-6");
    // A spawn entry is three strings, so the total length over three gives the entries, whatever
    // number of enemies each one asks for. The rewards are random, so only bounds are checked: 4
    // entries allow 8 to 99 coins and 0 to 4 rubies.
    const int entries = static_cast<int>((level.turn1.size() + level.turn2.size() + level.turn3.size() +
                                          level.boss.size()) / 3);
    EXPECT_GE(GameSave::getCoin, 2 * entries);
    EXPECT_LT(GameSave::getCoin, 25 * entries);
    EXPECT_GE(GameSave::getRuby, 0);
    EXPECT_LE(GameSave::getRuby, entries);
    EXPECT_GT(GameSave::getExp, 0);
    // Each wave's materials, added up by code.
    std::array<int, GameSave::itemsEat.size()> materials{};
    for (const auto* wave : {&level.materialTurn1, &level.materialTurn2, &level.materialTurn3}) {
        // Codes start at 1 and the array at 0, hence the minus one. Pairs {1, 5} in one wave and
        // {1, 3} in another add up to 8 in materials[0].
        for (std::size_t k = 0; k + 1 < wave->size(); k += 2) materials[static_cast<std::size_t>((*wave)[k] - 1)] += (*wave)[k + 1];
    }
    for (std::size_t i = 0; i < materials.size(); ++i) EXPECT_EQ(GameSave::itemsEat[i], materials[i]) << i;
    ASSERT_EQ(result().itemEat.size(), 1u);
    // The stored record's time gives its stars again and leaves the record as it was.
    EXPECT_EQ(result().numStar, 2);
    const auto record = HighScore::getInstance().getRecord("1-6", 0);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->time, 45);
    EXPECT_EQ(record->numStar, 2);
    // Only a lower bound, as the result may pay gold on top of the coins collected.
    EXPECT_GE(p.gold, gold + GameSave::getCoin);
    EXPECT_EQ(p.level, levelBefore + 1);

    // The opening ends with the level-up popup over the result.
    ASSERT_TRUE(engine->runUntil([&] { return result().can_click; }, 60 * 10));
    zb::GameObject* levelUp = LevelUpPopup::instance->group.get();
    EXPECT_TRUE(shown(levelUp));
    ASSERT_TRUE(press(under(levelUp, "BtnClose")));
    ASSERT_TRUE(engine->runUntil([&] { return !shown(levelUp); }, 60));

    // Next stays in the menu: the pre-play of 1-7 opens over the story map.
    ASSERT_TRUE(press(under(result().popup.get(), "BtnNextWin")));
    EXPECT_FALSE(shown(result().popup.get()));
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
    EXPECT_EQ(DataHolder::selectedlevel, 7);
    EXPECT_TRUE(shown(panel()));
    EXPECT_TRUE(shown(root("SelectLevel")));
    EXPECT_EQ(textOf(under(panel(), "Name")), definition("1-7").nameLevel);
    // 1-7 has no record, so its skip is off although the level itself is open.
    EXPECT_FALSE(root("BtnSkipLevel")->getComponent<zb::Button>()->isUsable());
}

TEST_F(PrePlayTest, NextAfterSkippingTheLastLevelOfAChapterOpensTheFirstOfTheNext) {
    // 90 seconds is above 60 and so gives three stars again. Level 15 is the last of chapter 1, so
    // Next has to change the chapter as well as the level number.
    for (int l = 1; l <= 15; ++l) win("1-" + std::to_string(l), 3, 90);
    player().skip = 1;
    open(15);
    ASSERT_TRUE(press(root("BtnSkipLevel")));
    ASSERT_TRUE(engine->runUntil([&] { return result().can_click; }, 60 * 10));
    // Whether the skip raises the player's level depends on the experience it pays, so the popup
    // is closed only if it came up; left open it would cover Next.
    if (auto* levelUp = LevelUpPopup::instance->group.get(); shown(levelUp)) press(under(levelUp, "BtnClose"));
    ASSERT_TRUE(press(under(result().popup.get(), "BtnNextWin")));
    EXPECT_EQ(DataHolder::selectedMap, 2);
    EXPECT_EQ(DataHolder::selectedlevel, 1);
    EXPECT_TRUE(shown(root("Chapter2")));
    EXPECT_FALSE(shown(root("Chapter1")));
    ASSERT_TRUE(shown(panel()));
    EXPECT_EQ(textOf(under(panel(), "Name")), definition("2-1").nameLevel);
}

TEST_F(PrePlayTest, SkipWithoutATicketShowsWhyAndHomeClosesTheMenusResult) {
    win("1-1", 3, 120);
    // 20 seconds lies in the one-star band, which gives the single star expected of the result
    // below.
    win("1-2", 1, 20);
    PlayerData& p = player();
    p.skip = 0;
    open(2);
    ASSERT_TRUE(press(root("BtnSkipLevel")));
    EXPECT_TRUE(shown(root("NotEnoughtSkip")));
    EXPECT_FALSE(shown(result().popup.get()));
    ASSERT_TRUE(press(root("BtnOkNotEnoughtSkip")));

    // Set while the panel is already open: the tickets are looked at when Skip is pressed, not
    // when the panel opens.
    p.skip = 2;
    ASSERT_TRUE(press(root("BtnSkipLevel")));
    EXPECT_EQ(p.skip, 1);
    ASSERT_TRUE(shown(result().popup.get()));
    EXPECT_EQ(result().numStar, 1);
    ASSERT_TRUE(engine->runUntil([&] { return result().can_click; }, 60 * 10));
    // Home closes only the result here. The menu scene stays active, with the pre-play of level 2
    // still open beneath.
    ASSERT_TRUE(press(under(result().popup.get(), "BtnHome")));
    EXPECT_FALSE(shown(result().popup.get()));
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
    EXPECT_TRUE(shown(panel()));
    EXPECT_EQ(DataHolder::selectedlevel, 2);
}

}  // namespace

// A name from the server is cut to the name column, at a whole character.
TEST(PrePlayNameTest, LongLeaderboardNamesAreCutToTheColumn) {
    // Each accent is one character in two UTF-8 bytes, so fourteen of them fill 28 bytes and must
    // still pass whole. A limit counted in bytes would cut them short or split one in half.
    std::string fourteenAccents, fifteenAccents;
    for (int i = 0; i < 14; ++i) fourteenAccents += "\xc3\xa9";
    fifteenAccents = fourteenAccents + "\xc3\xa9";
    struct Case {
        std::string name, shown;
    };
    const std::vector<Case> cases = {
        {"Ann", "Ann"},
        {"", ""},
        {fourteenAccents, fourteenAccents},
        {fifteenAccents, fourteenAccents + "..."},
        {std::string(10 << 20, 'x'), std::string(14, 'x') + "..."},
    };
    // Only the first 40 bytes go into a failure message, as one of the names is 10 MiB long.
    for (const Case& c : cases) EXPECT_EQ(PrePlay::shownName(c.name), c.shown) << c.name.substr(0, 40);
}

// A leaderboard time is the server's text: any figure shows as minutes and seconds, a huge one at
// the end of int (its conversion would otherwise be undefined), nonsense as nothing.
TEST(PrePlayTimeTest, AnyTimeTheServerSendsShowsAsMinutesAndSeconds) {
    struct Case {
        const char* time;
        const char* shown;
    };
    // The largest int is 2147483647, which is 35791394 * 60 + 7, hence the text for 5e42 and inf.
    // Fractions are dropped, not rounded, so 59.9 stays below a minute, and a negative time
    // becomes zero.
    const Case cases[] = {{"125", "2m5s"},         {"59.9", "0m59s"},  {"-3", "0m0s"},
                          {"nan", "0m0s"},         {"abc", "0m0s"},    {"5e42", "35791394m7s"},
                          {"inf", "35791394m7s"}};
    for (const Case& c : cases) EXPECT_EQ(PrePlay::timeText(c.time), c.shown) << c.time;
}
