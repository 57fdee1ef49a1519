#include "app/Campaign.h"

#include <algorithm>

#include "app/LevelTakeOver.h"
#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "enemies/Enemies.h"
#include "hero/Hero.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/HighScore.h"
#include "level/HighScoreBoss.h"
#include "level/LevelUpPopup.h"
#include "level/PlayerCommands.h"
#include "level/SelectHero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceClock.h"
#include "platform/services/AdService.h"
#include "platform/services/LocalAdService.h"
#include "platform/store/PrefStore.h"

namespace {

constexpr int kSceneFrames = 600;                   // a scene change that takes longer than this is stuck
constexpr long long kLevelFrames = 60LL * 60 * 60;  // an hour of game time: no level lasts that long
constexpr int kDay = 24 * 3600;
constexpr int kStuckSeconds = 15 * 60;
constexpr int kAdFrames = 60 * 40;  // a house ad runs well under this
constexpr int kStoryCost = 10;
constexpr int kSurvivalCost = 20;

PlayerData& player() { return *DataHolder::Instance()->playerData; }

// Whether the save opens a level, read from the records themselves rather than from the map the
// campaign picks from: a level opens when the one before it has a star (1-1 and b1-1 always do,
// 2-1 after 1-15).
bool openBySave(const std::string& code) {
    if (code == "survival") return true;
    const bool boss = code[0] == 'b';
    const int difficulty = CampaignMenu::difficultyOf(code);
    const std::string level = CampaignMenu::levelOf(code);
    const std::string text = boss ? level.substr(1) : level;
    const int map = std::stoi(text.substr(0, text.find('-')));
    const int number = std::stoi(text.substr(text.find('-') + 1));
    // Normal and hard open a chapter once its last level has a star one difficulty lower.
    if (difficulty > 0) {
        const auto gate = HighScore::getInstance().getRecord(std::to_string(map) + "-15", difficulty - 1);
        if (!gate || gate->numStar == 0) return false;
    }
    if (number == 1 && map == 1) return true;
    const std::string before = number > 1 ? std::to_string(map) + "-" + std::to_string(number - 1)
                                          : std::to_string(map - 1) + "-15";
    if (boss) {
        const auto r = HighScoreBoss::getInstance().getRecord("b" + before);
        return r && r->numStar > 0;
    }
    const auto r = HighScore::getInstance().getRecord(before, difficulty);
    return r && r->numStar > 0;
}

}  // namespace

std::time_t Campaign::defaultFirstDay() {
    std::tm tm{};
    tm.tm_year = 2027 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 4;
    tm.tm_isdst = -1;
    return zb::DeviceClock::fromLocal(tm).value_or(1798934400);
}

Campaign::Campaign(zb::Engine& engine, Setup setup)
    : engine_(engine), setup_(std::move(setup)), menu_(engine, [this](int n) { steps(n); }) {}

void Campaign::step() {
    engine_.step();
    ++frames_;
    // The device clock keeps to the game: a second on every sixty frames, never the machine's time.
    if (frames_ % 60 == 0) engine_.clock().advance(1);
    if (DataHolder* hub = DataHolder::Instance(); hub && hub->playerData) {
        log_.lowestEnergy = std::min(log_.lowestEnergy, hub->playerData->energy);
    }
}

void Campaign::steps(int n) {
    for (int i = 0; i < n; ++i) step();
}

GameManager* Campaign::gameManager() { return gameManager_.get(engine_.scenes()); }

void Campaign::note(const std::string& cause, int reportedGold) {
    PlayerData& p = player();
    if (!started_) {
        // The first look at the save: what the campaign starts from.
        started_ = true;
        log_.lowestEnergy = lastEnergy_ = p.energy;
        lastGold_ = log_.startGold = p.gold;
        lastRuby_ = log_.startRuby = p.ruby;
        return;
    }
    if (p.gold == lastGold_ && p.ruby == lastRuby_ && p.energy == lastEnergy_) return;
    CampaignEntry e;
    e.day = today_.day;
    e.cause = cause;
    e.gold = p.gold - lastGold_;
    e.ruby = p.ruby - lastRuby_;
    e.energyBefore = lastEnergy_;
    e.energyAfter = p.energy;
    e.reportedGold = reportedGold;
    log_.entries.push_back(e);
    if (p.energy < lastEnergy_) today_.energySpent += lastEnergy_ - p.energy;
    lastGold_ = p.gold;
    lastRuby_ = p.ruby;
    lastEnergy_ = p.energy;
}

void Campaign::homeReady() {
    // A new hero is asked its name first; the offered one will do.
    if (zb::GameObject* name = menu_.find("EnterYourName"); name && name->activeInHierarchy()) {
        menu_.press(CampaignMenu::under(name, "BtnOk"));
    }
    if (zb::GameObject* ok = menu_.find("OkBtn"); ok && ok->activeInHierarchy()) menu_.press(ok);
    // After a level the menu may show an ad first and thanks the player with rubies at its close.
    if (auto* ads = dynamic_cast<zb::LocalAdService*>(&zb::AdService::current())) {
        for (int i = 0; i < kAdFrames && ads->screen().visible; ++i) step();
    }
    if (zb::GameObject* bonus = menu_.find("ThreeRuby"); bonus && bonus->activeInHierarchy()) {
        step();
        menu_.press(CampaignMenu::under(bonus, "BtnOkThreeRuby"));
        note("three-ruby bonus");
    }
}

bool Campaign::openGame(std::string& error) {
    // What a start of the game does before the menu: the records loaded from the save, with the
    // resets of a new day, then the hero choice.
    if (DataHolder* hub = DataHolder::Instance()) hub->initPref();
    engine_.scenes().loadScene("SelectCharacter");
    step();
    auto* select = engine_.scenes().findObjectOfType<SelectHero>();
    if (!select) {
        error = "no hero choice";
        return false;
    }
    select->selectLevel(setup_.hero);
    select->play();
    for (int i = 0; i < kSceneFrames && engine_.scenes().activeScene().name() != "MainMenu"; ++i) step();
    if (engine_.scenes().activeScene().name() != "MainMenu") {
        error = "the hero choice did not reach the main menu";
        return false;
    }
    step();
    homeReady();
    note("game opened");
    return true;
}

void Campaign::claimAndSpend() {
    const CampaignPolicy& p = setup_.policy;
    today_.claimed += menu_.claimDailyGift() ? 1 : 0;
    note("daily gift");
    if (p.videoGifts) {
        today_.claimed += menu_.claimVideoGifts();
        note("video gifts");
    }
    today_.claimed += menu_.claimMissions();
    note("missions");
    today_.claimed += menu_.claimFreeChests();
    note("free chests");
    // Spending, in the policy's order, while something is still bought.
    for (int round = 0; round < 30; ++round) {
        bool any = false;
        if (p.upgrades && menu_.upgradeWeakest()) {
            any = true;
            note("upgrade");
        }
        if (p.skills && menu_.buyCheapestSkill()) {
            any = true;
            note("skill");
        }
        if (p.crafting) {
            if (const int made = menu_.craftWhatCan(); made > 0) {
                today_.bought += made;
                note("craft");
            }
        }
        menu_.openChestsWithKeys();
        note("chests");
        if (!any) break;
        ++today_.bought;
        // What was bought can finish a mission.
        today_.claimed += menu_.claimMissions();
        note("missions");
    }
}

bool Campaign::goHome(bool timedOut, std::string& error) {
    GameResult* result = GameResult::ins.get();
    if (!timedOut && result) {
        result->btnLoadSceneHome();
    } else if (GameManager* gm = gameManager()) {
        gm->loadSceneHome();
    }
    for (int i = 0; i < kSceneFrames && engine_.scenes().activeScene().name() != "MainMenu"; ++i) step();
    if (engine_.scenes().activeScene().name() != "MainMenu") {
        error = "could not return to the main menu";
        return false;
    }
    step();
    homeReady();
    return true;
}

bool Campaign::playLoaded(const std::string& code, std::string& error) {
    for (int i = 0; i < kSceneFrames && !(engine_.scenes().activeScene().name() == "GamePlay" && gameManager());
         ++i) {
        step();
    }
    if (!gameManager()) {
        error = "level " + code + " did not load";
        return false;
    }
    const bool survival = code == "survival";
    zb::Event<const PlayerCommand&>::Id listening = 0;
    if (setup_.record) {
        auto* record = setup_.record;
        listening = PlayerCommands::onCommand.subscribe([record](const PlayerCommand& c) { record->push_back(c); });
    }
    GameManager* attached = nullptr;
    double levelStart = zb::Time::time();
    const double firstStart = levelStart;
    bool timedOut = false, ended = false;
    for (long long i = 0; i < kLevelFrames; ++i) {
        GameManager* gm = gameManager();
        if (gm && gm != attached) {
            takeOverLevel(*gm, setup_.replay);
            attached = gm;
            levelStart = zb::Time::time();
            zb::Log::info("campaign: " + code + " starts on frame " + std::to_string(engine_.time().frame()));
        }
        GameResult* result = GameResult::ins.get();
        if (result && result->can_click && result->popup && result->popup->activeInHierarchy()) {
            ended = true;
            break;
        }
        if (survival && zb::Time::time() - levelStart >= setup_.maxSurvivalSeconds) {
            timedOut = true;
            break;
        }
        if (!survival && zb::Time::time() - levelStart >= kStuckSeconds) {
            // No story level or boss battle lasts this long: the fight is stuck. The player gives up
            // through the pause menu's home, and the campaign goes on with a loss noted.
            zb::Log::error("campaign: " + code + " stuck after " + std::to_string(kStuckSeconds) + " s: " + fightState());
            ++log_.stuckLevels;
            timedOut = true;
            break;
        }
        step();
    }
    if (listening) PlayerCommands::onCommand.unsubscribe(listening);
    if (!ended && !timedOut) {
        error = "level " + code + " never ended: " + fightState();
        return false;
    }
    GameResult* result = GameResult::ins.get();
    GameManager* gm = gameManager();
    CampaignLevel l;
    l.day = today_.day;
    l.code = code;
    l.timedOut = timedOut;
    l.win = !timedOut && result && result->groupWin && result->groupWin->activeSelf();
    l.stars = result && !timedOut ? result->numStar : 0;
    l.heroLevel = player().level + 1;
    l.kills = gm ? gm->kills : 0;
    l.seconds = static_cast<int>(zb::Time::time() - firstStart);
    l.timedOut = timedOut;
    l.attempt = 1 + static_cast<int>(std::count_if(log_.levels.begin(), log_.levels.end(),
                                                   [&](const CampaignLevel& o) { return o.code == code; }));
    log_.levels.push_back(l);
    // Every level's end, with the day and the hero it was played with; for a lost fight also how it
    // ended, which is what tuning a level needs to know: the hero down, and by whom.
    std::string ending = "campaign: " + code + (l.win ? " won" : survival ? " ended" : " lost") + " on try " +
                         std::to_string(l.attempt) + " (day " + std::to_string(l.day) + ", hero level " +
                         std::to_string(l.heroLevel) + ") after " + std::to_string(l.seconds) + " s, " +
                         std::to_string(l.kills) + " kills";
    if (!l.win && !survival) {
        ending += std::string(timedOut ? " (stuck)" : "") +
                  (result && !timedOut ? ", " + std::to_string(result->timeRemaining) + " s left" : "") + ": " +
                  fightState();
    }
    zb::Log::info(ending);
    if (survival) {
        ++today_.survivalRuns;
    } else if (l.win) {
        ++today_.wins;
        today_.bossWins += code[0] == 'b' ? 1 : 0;
    } else {
        ++today_.losses;
    }
    // The result screen's two gold figures: the coins picked up and the star (or survival) bonus.
    // With the level-up panel's reward when the hero rose a level in the fight.
    int reported = timedOut || !result ? -1 : GameSave::getCoin + result->goldBonus;
    const LevelUpPopup* levelUp = LevelUpPopup::instance.get();
    if (reported >= 0 && levelUp && levelUp->group && levelUp->group->activeSelf()) reported += levelUp->rd_coin;
    note("level " + code, reported);
    if (!goHome(timedOut, error)) return false;
    // The home screen's own payouts for the level: the level-up reward and the like.
    note("back home");
    return true;
}

std::string Campaign::fightState() {
    GameManager* gm = gameManager();
    if (!gm) return "no level in scene " + engine_.scenes().activeScene().name();
    char buf[256];
    std::string out;
    if (Hero* h = gm->hero.get()) {
        const auto p = h->transform().position();
        std::snprintf(buf, sizeof buf, "hero at (%.1f, %.1f) hp %d", p.x, p.y, h->HP);
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "; killed %d of the turn, %d in all", gm->num_die, gm->kills);
    out += buf;
    for (const auto& ref : gm->enemiesPlaying) {
        Enemies* e = ref.get();
        if (!e) continue;
        const auto p = e->transform().position();
        std::snprintf(buf, sizeof buf, "; %s%s at (%.1f, %.1f) hp %d state %d%s", e->code.c_str(),
                      e->gameObject().activeInHierarchy() ? "" : " (inactive)", p.x, p.y, e->HP, e->stateAnim,
                      e->canGetHit ? "" : " cannot be hit");
        out += buf;
    }
    return out;
}

void Campaign::keepSave(const std::string& code) {
    // The save file holds everything once the log is written into it.
    engine_.prefs().checkpoint();
    const std::filesystem::path folder = setup_.savesDir / code;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec) {
        std::filesystem::copy_file(engine_.prefs().file(), folder / "prefs.sqlite3",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    if (ec) {
        zb::Log::error("campaign: could not keep the save before " + code + " in " + folder.string() + ": " +
                       ec.message());
        return;
    }
    zb::Log::info("campaign: kept the save before the first try of " + code + " (day " + std::to_string(today_.day) +
                  ", hero level " + std::to_string(player().level + 1) + ")");
}

bool Campaign::play(const std::string& code, bool& played, std::string& error) {
    const bool story = code != "survival" && code[0] != 'b' && CampaignMenu::difficultyOf(code) == 0;
    if (story && !setup_.savesDir.empty() &&
        std::none_of(log_.levels.begin(), log_.levels.end(), [&](const CampaignLevel& l) { return l.code == code; })) {
        keepSave(code);
    }
    const bool locked = !openBySave(code);
    std::string refusal = code == "survival" ? menu_.startSurvival()
                          : code[0] == 'b'   ? menu_.startBoss(code)
                                             : menu_.startStory(code);
    // The campaign only asks for levels its map shows open; the button's own refusal is the check.
    if (refusal == "locked" || (locked && refusal.empty())) ++log_.lockedStarts;
    note("start " + code);
    played = refusal.empty();
    if (!played) return true;
    return playLoaded(code, error);
}

bool Campaign::sitting(const CampaignSitting& s, bool lastOfDay, std::string& error) {
    const std::time_t start = setup_.firstDay + static_cast<std::time_t>(today_.day - 1) * kDay + s.startSecond;
    // The game was closed: the clock goes on to the sitting while nothing runs.
    if (engine_.clock().now() < start) engine_.clock().pin(start);
    const std::time_t end = start + s.minutes * 60;
    if (!openGame(error)) return false;
    claimAndSpend();
    bool bossDone = !setup_.policy.bossBattles;
    bool survivalDone = !setup_.policy.survival || !lastOfDay;
    while (engine_.clock().now() < end) {
        const int energy = player().energy;
        std::string story = menu_.nextStoryLevel();
        // Once the easy story is done, a player who wants more takes it again on normal, then on hard.
        for (int d = 1; story.empty() && setup_.policy.harderAfterEasy && d <= 2; ++d) story = menu_.nextStoryLevel(d);
        std::string pick;
        if (!bossDone && energy >= 2 * kStoryCost) {
            bossDone = true;
            pick = menu_.nextBossLevel();
        }
        if (pick.empty() && !survivalDone && (energy >= kSurvivalCost + kStoryCost || (story.empty() && energy >= kSurvivalCost))) {
            survivalDone = true;
            pick = "survival";
        }
        if (pick.empty() && !story.empty() && energy >= kStoryCost) pick = story;
        if (!pick.empty()) {
            bool played = false;
            if (!play(pick, played, error)) return false;
            if (played) {
                claimAndSpend();
                continue;
            }
        }
        if (story.empty() && bossDone && survivalDone) break;  // nothing left that energy would buy
        // The home screen left open until the refill brings the next level within reach.
        const int left = static_cast<int>(end - engine_.clock().now());
        const int gold = player().gold, ruby = player().ruby;
        if (left <= 0 || menu_.waitOnHome(left) == 0) break;
        if (player().gold != gold || player().ruby != ruby) ++log_.unaccountedChanges;
        note("energy refill");
    }
    claimAndSpend();
    // The game closed: everything it holds is in the save.
    engine_.prefs().commit();
    return true;
}

void Campaign::endDay(int day) {
    today_.day = day;
    for (int map = 1; map <= 2; ++map) {
        for (int level = 1; level <= 15; ++level) {
            const auto r = HighScore::getInstance().getRecord(std::to_string(map) + "-" + std::to_string(level), 0);
            if (r && r->numStar > 0) {
                ++today_.levelsCleared;
                today_.stars += r->numStar;
            }
        }
    }
    PlayerData& p = player();
    today_.heroLevel = p.level + 1;
    today_.gold = p.gold;
    today_.ruby = p.ruby;
    today_.energy = p.energy;
    const Inventory& inv = *DataHolder::Instance()->inventory;
    today_.items = static_cast<int>(inv.mainItems.size() + inv.resourceItems.size() + inv.scrollItems.size() +
                                    inv.attritionItems.size());
    log_.days.push_back(today_);
}

bool Campaign::run(int days, const std::function<void(const std::string&)>& out, std::string& error) {
    if (setup_.firstDay == 0) setup_.firstDay = defaultFirstDay();
    if (setup_.policy.sittings.empty()) {
        error = "the policy has no sittings";
        return false;
    }
    engine_.clock().pin(setup_.firstDay);
    for (int day = 1; day <= days; ++day) {
        today_ = CampaignDay{};
        today_.day = day;
        for (std::size_t i = 0; i < setup_.policy.sittings.size(); ++i) {
            if (!sitting(setup_.policy.sittings[i], i + 1 == setup_.policy.sittings.size(), error)) {
                error = "day " + std::to_string(day) + ": " + error;
                return false;
            }
        }
        endDay(day);
        out(log_.days.back().jsonLine());
    }
    out(log_.summaryLine());
    return true;
}
