/*
 * Checks the hub that owns the game's records, from start-up to what ends up in the save. Most
 * cases change a record or the stored text, start the game again over the same save folder and
 * look at what the new hub loaded. The hub pointer has to be taken anew after a restart, because
 * the old hub goes away with its engine. Other cases cover the choice of hero, level files, a
 * second hub in a new scene, the score upload against a local web server, and the refresh from a
 * remote source.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "data/PlayerDefine.h"
#include "economy/AchievementData.h"
#include "economy/DailyGiftDefine.h"
#include "economy/GrownGiftDefine.h"
#include "economy/MissionData.h"
#include "economy/ShopDefine.h"
#include "economy/SkillData.h"
#include "economy/VipGiftDefine.h"
#include "enemies/EnemiesDefine.h"
#include "items/Inventory.h"
#include "economy/VideoGiftData.h"
#include "level/LevelData.h"
#include "support/LocalHttpServer.h"
#include "data/HubFixture.h"

namespace {

// Every row of a closed save, read with SQLite itself as any tool would.
std::map<std::string, std::pair<std::string, std::string>> readSave(const std::filesystem::path& file) {
    // Maps a row's key to its type and value. The save has to be closed first, so callers reset
    // the engine before reading.
    std::map<std::string, std::pair<std::string, std::string>> rows;
    sqlite3* db = nullptr;
    // EXPECT rather than ASSERT, since ASSERT needs a function that returns void. Opening
    // read-only also means that a missing file is an error and not a new empty database.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        // SQLite owns the column text and may free it at the next step, so it is copied into a
        // string at once.
        auto text = [&](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
        rows[text(0)] = {text(1), text(2)};
    }
    // The statement goes before the connection: sqlite3_close refuses to close while a statement
    // is still open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

class DataHolderTest : public zbtest::HubTest {};

}  // namespace

TEST_F(DataHolderTest, FirstRunStoresEveryRecordWithItsFirstRunValues) {
    // The keys are copied out while the hub is still up; after the engine is reset, just the rows
    // on disk are left to read.
    std::vector<std::string> keys;
    for (DataModel* r : hub->allRecords()) {
        if (r != reinterpret_cast<DataModel*>(hub->blackMarketData.get())) keys.push_back(r->storageKey());
    }
    EXPECT_GE(keys.size(), 17u);
    engine.reset();  // closes the save

    const auto rows = readSave(dir.path() / "prefs.sqlite3");
    for (const auto& k : keys) {
        ASSERT_TRUE(rows.count(k)) << k;
        EXPECT_EQ(rows.at(k).first, "string") << k;
    }
    EXPECT_FALSE(rows.count("BlackMarketDataMain"));  // loads when its screen opens
    for (const char* day : {"VIDEOGIFT", "MISSIONDAILY", "STACKGIFT", "DAILYGIFT"}) {
        ASSERT_TRUE(rows.count(day)) << day;
        EXPECT_EQ(rows.at(day).second, "12/23/2026") << day;
    }
    for (const char* hero : {"PlayerDataBrakkon", "PlayerDataPrincessDark"}) {
        SCOPED_TRACE(hero);
        auto p = nlohmann::json::parse(rows.at(hero).second);
        // Ten characters are the length of "PlayerData", so "PlayerDataBrakkon" leaves "Brakkon",
        // the str of the record.
        EXPECT_EQ(p["str"], std::string(hero).substr(10));
        EXPECT_EQ(p["ruby"], 100);
        EXPECT_EQ(p["gold"], 1000);
        EXPECT_EQ(p["energy"], 100);
        EXPECT_EQ(p["skip"], 5);
        // A slot holds the key of an inventory item: a code, "|" and a number. The numbers 1 to 6
        // are the same for both heroes and match the six items of the one inventory checked below.
        EXPECT_EQ(p["armorSlot"], "ARMOR-TARV-WHITE|1");
        EXPECT_EQ(p["ringSlot"], "RING-TARV-WHITE|2");
        EXPECT_EQ(p["amuletSlot"], "AMULET-TARV-WHITE|3");
        EXPECT_EQ(p["shoeSlot"], "SHOE-TARV-WHITE|4");
        EXPECT_EQ(p["pantsSlot"], "PANTS-TARV-WHITE|5");
        EXPECT_EQ(p["gloverSlot"], "GLOVER-TARV-WHITE|6");
        EXPECT_EQ(p["firstDate"], "12/23/2026");
        EXPECT_EQ(p["dailyGift"][0], 0);  // the day reset ran once
        EXPECT_EQ(p["dailyGift"][1], -1);
        EXPECT_GT(p["hp"], 0);
        EXPECT_GT(p["atk"], 0);
    }
    auto inv = nlohmann::json::parse(rows.at("InventoryMain").second);
    std::vector<std::string> itemKeys;
    for (auto& item : inv["mainItems"]) itemKeys.push_back(item["key"]);
    EXPECT_EQ(itemKeys, (std::vector<std::string>{"ARMOR-TARV-WHITE|1", "RING-TARV-WHITE|2", "AMULET-TARV-WHITE|3",
                                                  "SHOE-TARV-WHITE|4", "PANTS-TARV-WHITE|5", "GLOVER-TARV-WHITE|6"}));
    // The counter stands at the number of the last item made, so the six starting items leave it
    // at 6.
    EXPECT_EQ(rows.at("MAINITEM_ID").second, "6");
}

TEST_F(DataHolderTest, DayResetsRunOncePerCalendarDayInEitherDirection) {
    hub->videoGiftData->status[0] = 1;  // claimed today
    hub->videoGiftData->save();
    struct Start {
        int day;
        int openDays;     // daily calendar days open after this start
        bool videoReset;  // the video gifts started over
    };
    // The fixture has already started once on day 0, which opened one day. Starting on day 0 again
    // changes nothing, day 1 opens a second, day 1 again changes nothing, and going back to day 0
    // opens a third: a date that differs from the stored one counts, not just a later one.
    const Start starts[] = {{0, 1, false}, {1, 2, true}, {1, 2, false}, {0, 3, true}};
    for (const Start& s : starts) {
        SCOPED_TRACE(s.day);
        startGame(s.day);
        const auto& daily = hub->brakkon_playerData->dailyGift;
        // An entry of 0 is an open day and -1 one not yet open, so counting zeros gives the days
        // opened so far.
        EXPECT_EQ(std::count(daily.begin(), daily.end(), 0), s.openDays);
        EXPECT_EQ(hub->videoGiftData->status[0], s.videoReset ? 0 : 1);
        EXPECT_EQ(hub->princessDark_playerData->dailyGift, daily);  // shared by both heroes
        // Claimed again and saved, so that the next start can tell a reset, which gives 0, from a
        // status that was merely loaded.
        hub->videoGiftData->status[0] = 1;
        hub->videoGiftData->save();
    }
}

TEST_F(DataHolderTest, AnUnreadableRecordIsKeptAsideAndStartUpGoesOn) {
    // Takes the 1000 gold of a first run down to 500. There is no save() here, so the check below
    // also relies on the new amount reaching the store by itself.
    hub->princessDark_playerData->addGold(-500);
    restart();
    // Put in place before startGame(), so that start-up meets it. The text breaks off after the
    // colon and is not valid JSON.
    prefs().setString("PlayerDataBrakkon", "{\"gold\":");
    startGame();
    EXPECT_EQ(prefs().getString("PlayerDataBrakkon.corrupt"), "{\"gold\":");
    EXPECT_TRUE(engine->log().contains("PlayerDataBrakkon"));
    EXPECT_EQ(hub->brakkon_playerData->ruby, 100);  // first-run values
    EXPECT_EQ(hub->brakkon_playerData->armorSlot, "ARMOR-TARV-WHITE|1");
    EXPECT_EQ(hub->princessDark_playerData->gold, 500);  // the other records loaded as usual
    // One bad record must not keep the hub from reporting that loading is done.
    EXPECT_TRUE(DataHolder::loadedPref);
}

TEST_F(DataHolderTest, SetDataHeroPointsAtTheChosenHeroOnly) {
    struct Case {
        int numHero;
        PlayerData* expected;
    };
    // The values 1 and 2 both give PrincessDark, while 0 and -1 both give Brakkon, so numbers
    // outside the two heroes still end at a valid record.
    for (Case c : {Case{1, hub->princessDark_playerData.get()}, Case{2, hub->princessDark_playerData.get()},
                   Case{0, hub->brakkon_playerData.get()}, Case{-1, hub->brakkon_playerData.get()}}) {
        GameSave::numHero = c.numHero;
        hub->setDataHero();
        EXPECT_EQ(hub->playerData.get(), c.expected) << c.numHero;
        // The hero's definition has to switch together with the profile; otherwise one hero's
        // profile would be paired with the other's base values.
        EXPECT_EQ(hub->playerDefine.get(), c.expected == hub->brakkon_playerData.get()
                                               ? hub->brakkon_playerDefine.get()
                                               : hub->princessDark_playerDefine.get());
    }
}

TEST_F(DataHolderTest, LevelsComeFromTheirFilesAndTheStoredCopyWins) {
    // A content folder of its own: two story levels listed, one of them without its file.
    zbtest::TempDir content;
    auto write = [&](const std::string& path, const std::string& text) {
        std::filesystem::create_directories((content.path() / path).parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // a hub looks for it.
        std::ofstream(content.path() / path) << text;
    };
    write("Defs/Levels.json", R"({"story": ["1-1", "1-2"], "boss": ["b1-1"]})");
    write("GameData/LevelData/1-1.json", R"({"str":"","code":"1-1","turn1":["Grubber","3","1"],"gold":150})");
    write("GameData/BBLevel/b1-1.json", R"({"str":"","code":"b1-1","boss":["Vorzag","1","5"]})");
    zb::EngineOptions options;
    options.contentDir = content.path();
    // The fixture's own start stored the shipped levels; this case starts from an empty save.
    engine.reset();
    // The folder is emptied after the engine has closed the save in it, and made again for the
    // next start.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    // The first run finds an empty store and takes the gold of 150 from the file, then saves 4242.
    // The second run reads the same unchanged file, so 4242 can only have come from the store.
    for (int run = 0; run < 2; ++run) {
        restart(options);
        engine->clock().pin(kToday);
        hub = &zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
        ASSERT_EQ(hub->levelDatas.size(), 1u);  // the level without a file is left out
        ASSERT_EQ(hub->levelDatasBoss.size(), 1u);
        LevelData& first = *hub->levelDatas.front();
        EXPECT_EQ(prefs().getString("LevelData1-1"), first.toJson());
        EXPECT_FALSE(prefs().hasKey("LevelData1-2"));
        EXPECT_EQ(hub->levelDatasBoss.front()->storageKey(), "LevelDatab1-1");
        if (run == 0) {
            EXPECT_EQ(first.gold, 150);
            EXPECT_EQ(first.turn1, (std::vector<std::string>{"Grubber", "3", "1"}));
            first.gold = 4242;
            first.save();
        } else {
            EXPECT_EQ(first.gold, 4242);  // the stored copy overwrites the shipped one
        }
    }
}

TEST_F(DataHolderTest, OneHubPerRunAndItSurvivesSceneLoads) {
    // The new scene makes a hub of its own, as a scene holding one would on being loaded. That
    // second hub has to give way, so the pointer from before the load stays the instance.
    engine->scenes().registerScene("Next", [](zb::Scene&) {
        zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
    });
    engine->scenes().loadScene("Next");
    engine->step();
    EXPECT_EQ(DataHolder::Instance(), hub);
    EXPECT_EQ(engine->scenes().findObjectsOfType<DataHolder>(true).size(), 1u);
}

TEST_F(DataHolderTest, PushScoreSendsItsFieldsInOrderEvenWithAnEmptyName) {
    zbtest::LocalHttpServer web;
    // Filled by the handler on the server's side and read once the reply "ok" is in the log, by
    // which time the handler has run.
    std::string body;
    web.server.Post("/zorvik-brawl2/pushHightScore.php", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        res.set_content("ok", "text/plain");
    });
    ASSERT_TRUE(web.start());
    zb::EngineOptions online;
    online.serverUrl = web.base();
    // The server address is an engine option, so the engine is started again with it, after the
    // server is up and its address is known. That ends the fixture's hub, and a new one is made
    // below.
    restart(online);
    engine->clock().pin(kToday);
    hub = &zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
    engine->step();
    hub->pushScore(97, "1-3-2");
    ASSERT_TRUE(engine->runUntil(
        [&] {
            // Gives the local server real time to answer, since frames alone can pass much faster
            // than a request.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return engine->log().contains("ok");
        },
        3000));
    EXPECT_EQ(body, "name=&level_id=1-3-2&time=97");
    engine.reset();
    web.stop();
}

// Whatever the server answers, the log keeps a short line of it: a 64 MB reply is refused, a long
// one that fits is quoted by its start.
TEST_F(DataHolderTest, PushScoreLogsAShortLineWhateverTheReply) {
    zbtest::LocalHttpServer web;
    std::size_t replyBytes = 0;
    web.server.Post("/zorvik-brawl2/pushHightScore.php", [&](const httplib::Request&, httplib::Response& res) {
        // The body is sent in blocks of up to 64 KB: the provider is called again until the
        // promised length is out, so no 64 MB string has to be built.
        res.set_content_provider(replyBytes, "text/plain", [](std::size_t, std::size_t length, httplib::DataSink& sink) {
            static const std::string block(64 * 1024, 'x');
            return sink.write(block.data(), std::min(length, block.size()));
        });
    });
    ASSERT_TRUE(web.start());
    zb::EngineOptions online;
    online.serverUrl = web.base();
    restart(online);
    engine->clock().pin(kToday);
    hub = &zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
    engine->step();
    // That is 67108864 bytes, which is refused, and then 921600 bytes, which is accepted.
    for (const std::size_t bytes : {std::size_t{64} << 20, std::size_t{900} << 10}) {
        SCOPED_TRACE(bytes);
        replyBytes = bytes;
        // Without this, the line from the first reply would end the second wait at once.
        engine->log().clearLines();
        hub->pushScore(97, "1-3-2");
        ASSERT_TRUE(engine->runUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return engine->log().contains("score upload") || engine->log().contains("error:");
            },
            10000));
        for (const auto& line : engine->log().lines()) EXPECT_LT(line.text.size(), 400u);
    }
    engine.reset();
    web.stop();
}

TEST_F(DataHolderTest, RemoteRefreshFallsBackToTheStoreAndReports) {
    // No remote source answers: each definition reloads its stored copy and counts one load.
    hub->brakkon_playerDefine->baseHp = 1;  // not saved: the store still holds the shipped value
    // The count is static and carries on from earlier starts, so the test compares with its value
    // from before.
    const int before = DataHolder::fireBaseLoaded;
    // The list type is spelled out because the pointers have different classes, from which no
    // common type could be deduced.
    for (DataModel* r : std::initializer_list<DataModel*>{hub->brakkon_playerDefine.get(), hub->shopDefine.get(),
                                                          hub->enemiesDefine.get(), hub->dailyGiftDefine.get(),
                                                          hub->vipGiftDefine.get(), hub->grownGiftDefine.get()}) {
        r->loadFromFireBase();
    }
    EXPECT_EQ(DataHolder::fireBaseLoaded, before + 6);
    EXPECT_NE(hub->brakkon_playerDefine->baseHp, 1);
    // Records that only live on the device have no remote form.
    for (DataModel* r : std::initializer_list<DataModel*>{hub->brakkon_playerData.get(), hub->inventory.get(),
                                                          hub->brakkon_skillData.get(), hub->missionData.get(),
                                                          hub->achievementData.get(), hub->videoGiftData.get()}) {
        // The count checked after the loop stays put, so a refused call is not taken for a
        // finished load.
        EXPECT_THROW(r->loadFromFireBase(), std::logic_error) << r->storageKey();
    }
    EXPECT_EQ(DataHolder::fireBaseLoaded, before + 6);
}
