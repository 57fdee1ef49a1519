#include "app/BotRun.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/LevelCode.h"
#include "app/LevelTakeOver.h"
#include "app/ReplayFile.h"

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "hero/Hero.h"
#include "hero/UIHeroInfo.h"
#include "level/CommandReplay.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/PlayerCommands.h"
#include "level/PrePlay.h"
#include "level/SelectHero.h"
#include "level/SurvivalPopup.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLookup.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "scenes/GameScenes.h"
#include "ui/LoadingHelper.h"

namespace {

constexpr int kSceneFrames = 600;                // a scene change that takes longer than this is stuck
constexpr long long kLevelFrames = 60LL * 60 * 60;  // an hour of game time: no level lasts that long

struct Selection {
    int mode = 0;
    int map = 1;
    int level = 1;
    std::string code;
};

bool parseLevel(const AppOptions& o, Selection& s, std::string& error) {
    s.mode = o.mode == "boss" ? 1 : o.mode == "survival" ? 2 : 0;
    if (s.mode == 2) {
        s.code = "survival";
        return true;
    }
    LevelCode code;
    if (!LevelCode::parse(o.level, code) || code.boss != (s.mode == 1)) {
        error = std::string("--level must be ") + (s.mode == 1 ? "bC-N, as b1-3, for a boss battle" : "C-N, as 1-3") +
                ": " + quoteShort(o.level);
        return false;
    }
    s.map = code.map;
    s.level = code.level;
    s.code = code.text();
    return true;
}

// A level the game does not have would be paid for and played empty.
bool knownLevel(const Selection& s, std::string& error) {
    if (s.mode == 2) return true;
    const std::vector<std::string> codes = LevelCode::shipped(s.mode == 1);
    if (std::find(codes.begin(), codes.end(), s.code) != codes.end()) return true;
    error = "there is no " + std::string(s.mode == 1 ? "boss battle " : "level ") + s.code + "; the game has " +
            LevelCode::ranges(codes);
    return false;
}

// Who plays a level: the auto player (its commands noted into `record` when there is one), or a
// recorded script played back with no auto player.
struct Drive {
    ReplayFile* record = nullptr;
    std::shared_ptr<CommandReplay::Script> replay;
    std::time_t replayClockStart = 0;
    std::vector<std::string> lines;  // what the run printed, one per level or refusal
    // A recorded or replayed run keeps the device clock on the fixed steps: pinned where it started
    // and one second on every sixty frames, so dates move with the game and never with the machine.
    bool clockOnSteps() const { return record || replay; }
};

class Bot {
public:
    Bot(zb::Engine& engine, const AppOptions& o, const Drive& drive) : engine_(engine), o_(o), drive_(drive) {}

    void step() {
        engine_.step();
        ++frames_;
        if (drive_.clockOnSteps() && engine_.time().frame() % 60 == 0) engine_.clock().advance(1);
    }
    bool stepUntil(const std::function<bool()>& done, long long limit) {
        for (long long i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    std::string scene() { return engine_.scenes().activeScene().name(); }

    // The hero choice, as a player makes it, then the main menu.
    bool chooseHero() {
        engine_.scenes().loadScene("SelectCharacter");
        step();
        auto* select = engine_.scenes().findObjectOfType<SelectHero>();
        if (!select) return false;
        select->selectLevel(o_.hero);
        select->play();
        return stepUntil([this] { return scene() == "MainMenu"; }, kSceneFrames);
    }

    // Pays for the run the way the menus do; the refusal code, or "" when the level is loading.
    std::string pay(const Selection& s) {
        DataHolder::selectedMap = s.map;
        DataHolder::selectedlevel = s.level;
        DataHolder::difficult = o_.difficulty;
        GameConfig::numModeGame = static_cast<std::uint8_t>(s.mode);
        if (s.mode == 2) {
            SurvivalPopup* popup = engine_.scenes().findObjectOfType<SurvivalPopup>(true);
            if (!popup) popup = &makeSurvivalPopup();
            const int energy = DataHolder::Instance()->playerData->energy;
            popup->play();
            if (DataHolder::Instance()->playerData->energy == energy) return "NOT_ENOUGHT_ENERGY";
            return "";
        }
        PrePlay* pre = engine_.scenes().findObjectOfType<PrePlay>(true);
        if (!pre) pre = &makePrePlay();
        pre->play();
        // A nearly full bag only warns: the auto player plays on, as the campaign's player does, so a
        // save kept from a campaign can be played again whatever its bag holds.
        if (pre->lastRefusal == "BAG_FULL") pre->onIgnore();
        return pre->lastRefusal;
    }

    // Plays the loaded level to its end; false when it never ends.
    bool playLevel(const Selection& s, bool& timedOut) {
        if (!stepUntil([this] { return scene() == "GamePlay" && gameManager(); }, kSceneFrames)) return false;
        const auto start = std::chrono::steady_clock::now();
        const long long framesAtStart = frames_;
        const PlayerData* player = DataHolder::Instance() ? DataHolder::Instance()->playerData.get() : nullptr;
        goldAtStart_ = player ? player->gold : 0;
        rubyAtStart_ = player ? player->ruby : 0;
        GameManager* attached = nullptr;
        double levelStart = zb::Time::time();
        timedOut = false;
        // The level's commands, whoever sends them; only those of the level are part of the run.
        zb::Event<const PlayerCommand&>::Id listening = 0;
        if (drive_.record) {
            ReplayFile* record = drive_.record;
            listening = PlayerCommands::onCommand.subscribe([record](const PlayerCommand& c) {
                record->commands.push_back(c);
            });
        }
        for (long long i = 0; i < kLevelFrames; ++i) {
            GameManager* gm = gameManager();
            if (gm && gm != attached) {
                takeOverLevel(*gm, drive_.replay);
                attached = gm;
                levelStart = zb::Time::time();
            }
            GameResult* result = GameResult::ins.get();
            if (result && result->can_click && result->popup && result->popup->activeInHierarchy()) break;
            if (s.mode == 2 && zb::Time::time() - levelStart >= o_.maxSeconds) {
                timedOut = true;
                break;
            }
            step();
        }
        if (listening) PlayerCommands::onCommand.unsubscribe(listening);
        wallMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        levelFrames_ = frames_ - framesAtStart;
        return true;
    }

    // The level's line, printed; returned for the record. Empty when the result could not be saved.
    std::string report(const Selection& s, bool timedOut) {
        // A printed line tells that the save holds the result: the frame that saved it has normally
        // committed already, and a commit that failed there gets one more try before anything is said.
        if (!engine_.prefs().commit()) return "";
        GameManager* gm = gameManager();
        GameResult* result = GameResult::ins.get();
        const bool win = !timedOut && result && result->groupWin && result->groupWin->activeSelf();
        const UIHeroInfo* hud = UIHeroInfo::Instance();
        // A run called off by the time limit never reaches the result screen, which is what pays the
        // pick-ups: its line says what reached the wallet, not what lay in the hero's pockets.
        int gold = GameSave::getCoin, ruby = GameSave::getRuby;
        if (timedOut) {
            const PlayerData* player = DataHolder::Instance() ? DataHolder::Instance()->playerData.get() : nullptr;
            gold = player ? player->gold - goldAtStart_ : 0;
            ruby = player ? player->ruby - rubyAtStart_ : 0;
        }
        char line[1024];
        std::snprintf(line, sizeof line,
            "{\"level\":\"%s\",\"mode\":\"%s\",\"hero\":%d,\"difficulty\":%d,\"win\":%s,\"stars\":%d,"
            "\"time_left\":%d,\"gold\":%d,\"ruby\":%d,\"exp\":%d,\"kills\":%d,\"best_combo\":%d,\"frames\":%lld,"
            "\"wall_ms\":%.0f%s}\n",
            s.code.c_str(), o_.mode.c_str(), o_.hero, o_.difficulty, win ? "true" : "false",
            result && !timedOut ? result->numStar : 0, result && !timedOut ? result->timeRemaining : 0,
            gold, ruby, GameSave::getExp, gm ? gm->kills : 0, hud ? hud->comboMax : 0,
            levelFrames_, wallMs_, timedOut ? ",\"ended\":\"time limit\"" : "");
        std::fputs(line, stdout);
        std::fflush(stdout);
        return line;
    }

    // Back to the main menu the way the result screen's home button goes.
    bool goHome(bool timedOut) {
        GameResult* result = GameResult::ins.get();
        if (!timedOut && result) {
            result->btnLoadSceneHome();
        } else if (GameManager* gm = gameManager()) {
            gm->loadSceneHome();
        }
        return stepUntil([this] { return scene() == "MainMenu"; }, kSceneFrames);
    }

private:
    GameManager* gameManager() { return gameManager_.get(engine_.scenes()); }

    PrePlay& makePrePlay() {
        auto obj = zb::GameObject::create("BotPrePlay");
        auto loading = zb::GameObject::create("CanvasLoading", obj.get());
        loading->addComponent<LoadingHelper>().sceneName = "GamePlay";
        loading->setActive(false);
        auto& pre = obj->addComponent<PrePlay>();
        pre.canvasLoading = loading->ref();
        return pre;
    }

    SurvivalPopup& makeSurvivalPopup() {
        auto obj = zb::GameObject::create("BotSurvivalPopup");
        auto loading = zb::GameObject::create("CanvasLoading", obj.get());
        loading->addComponent<LoadingHelper>().sceneName = "GamePlay";
        loading->setActive(false);
        auto& popup = obj->addComponent<SurvivalPopup>();
        popup.canvasLoading = loading->ref();
        return popup;
    }

    zb::Engine& engine_;
    const AppOptions& o_;
    const Drive& drive_;
    zb::SceneLookup<GameManager> gameManager_;
    long long frames_ = 0;
    long long levelFrames_ = 0;
    int goldAtStart_ = 0;
    int rubyAtStart_ = 0;
    double wallMs_ = 0.0;
};

// The hero choice, then each run: pay, play, report, home. The exit code of runBot.
int playRuns(const AppOptions& options, const Selection& selection, Drive& drive) {
    zb::EngineOptions eo;
    eo.dataDir = options.dataDir;
    eo.serverUrl = options.serverUrl;
    eo.seed = options.seed;
    zb::Engine engine(eo);
    zb::Log::info("bot: " + options.mode + " " + selection.code + (drive.replay ? " (replay)" : ""));
    if (drive.record) {
        // The seed the engine runs on, drawn or given: the replay starts from the same one.
        drive.record->seed = *engine.options().seed;
        drive.record->clockStart = engine.clock().now();
        drive.record->utcOffset = zb::DeviceClock::toLocal(drive.record->clockStart).tm_gmtoff;
    }
    if (drive.clockOnSteps()) engine.clock().pin(drive.record ? drive.record->clockStart : drive.replayClockStart);
    registerGameScenes(engine.scenes());
    Bot bot(engine, options, drive);
    if (!bot.chooseHero()) {
        std::fputs("zorvik: the hero choice did not reach the main menu\n", stderr);
        return 1;
    }
    for (int run = 0; run < options.runs; ++run) {
        const std::string refusal = bot.pay(selection);
        if (!refusal.empty()) {
            char line[256];
            std::snprintf(line, sizeof line, "{\"level\":\"%s\",\"mode\":\"%s\",\"run\":%d,\"refused\":\"%s\"}\n",
                          selection.code.c_str(), options.mode.c_str(), run + 1, refusal.c_str());
            std::fputs(line, stdout);
            std::fflush(stdout);
            drive.lines.push_back(line);
            return 3;
        }
        bool timedOut = false;
        if (!bot.playLevel(selection, timedOut)) {
            std::fputs("zorvik: the level did not load\n", stderr);
            return 1;
        }
        std::string line = bot.report(selection, timedOut);
        if (line.empty()) {
            std::fputs("zorvik: the level's result could not be saved (see the log)\n", stderr);
            return 1;
        }
        drive.lines.push_back(std::move(line));
        if (!bot.goHome(timedOut)) {
            std::fputs("zorvik: could not return to the main menu\n", stderr);
            return 1;
        }
    }
    return 0;
}

}  // namespace

int runBot(const AppOptions& options) {
    Selection selection;
    std::string error;
    if (!parseLevel(options, selection, error) || !knownLevel(selection, error)) {
        std::fprintf(stderr, "zorvik: %s\n", error.c_str());
        return 2;
    }
    if (options.record.empty()) {
        Drive plain;
        return playRuns(options, selection, plain);
    }

    // Found out now rather than after a long run.
    const auto folder = options.record.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "zorvik: --record: no folder %s\n", folder.string().c_str());
        return 2;
    }
    ReplayFile record;
    record.mode = options.mode;
    record.level = options.level;
    record.map = selection.map;
    record.levelNumber = selection.level;
    record.difficulty = options.difficulty;
    record.hero = options.hero;
    record.numModeGame = selection.mode;
    record.runs = options.runs;
    record.maxSeconds = options.maxSeconds;
    Drive drive;
    drive.record = &record;
    const int code = playRuns(options, selection, drive);
    record.results = drive.lines;
    // Kept whatever the outcome: a run that went wrong is the one worth playing again.
    if (!record.save(options.record, error)) {
        std::fprintf(stderr, "zorvik: --record: %s\n", error.c_str());
        return code == 0 ? 1 : code;
    }
    return code;
}

int runReplay(const AppOptions& options) {
    // Everything is checked before the engine opens the save, so a bad file never touches it.
    ReplayFile file;
    std::string error;
    if (!ReplayFile::load(options.replay, file, error)) {
        std::fprintf(stderr, "zorvik: %s\n", error.c_str());
        return 2;
    }
    // Days turn at local midnight: in another time zone the same moment is another date.
    if (const long here = zb::DeviceClock::toLocal(file.clockStart).tm_gmtoff; here != file.utcOffset) {
        std::fprintf(stderr,
                     "zorvik: replay file %s was recorded %ld s from UTC and this machine is %ld s from it then: "
                     "run it with the time zone (TZ) it was recorded in\n",
                     options.replay.string().c_str(), file.utcOffset, here);
        return 2;
    }
    AppOptions o = options;
    o.bot = true;
    o.mode = file.mode;
    o.level = file.level;
    o.hero = file.hero;
    o.heroGiven = true;
    o.difficulty = file.difficulty;
    o.runs = file.runs;
    o.maxSeconds = file.maxSeconds;
    o.seed = file.seed;
    Selection selection;
    if (!parseLevel(o, selection, error)) {
        std::fprintf(stderr, "zorvik: replay file %s: %s\n", options.replay.string().c_str(), error.c_str());
        return 2;
    }
    if (selection.mode != file.numModeGame ||
        (selection.mode != 2 && (selection.map != file.map || selection.level != file.levelNumber))) {
        std::fprintf(stderr, "zorvik: replay file %s: the selection does not agree with itself\n",
                     options.replay.string().c_str());
        return 2;
    }
    if (!knownLevel(selection, error)) {
        std::fprintf(stderr, "zorvik: replay file %s: %s\n", options.replay.string().c_str(), error.c_str());
        return 2;
    }
    Drive drive;
    drive.replay = std::make_shared<CommandReplay::Script>();
    drive.replay->commands = std::move(file.commands);
    drive.replayClockStart = file.clockStart;
    const int code = playRuns(o, selection, drive);
    const CommandReplay::Script& s = *drive.replay;
    const auto left = s.commands.size() - s.next;
    if (s.late > 0 || s.refused > 0 || left > 0) {
        std::fprintf(stderr, "zorvik: the replay went out of step: %d commands late, %d not taken, %zu never sent\n",
                     s.late, s.refused, left);
        return code == 0 ? 1 : code;
    }
    bool same = drive.lines.size() == file.results.size();
    for (std::size_t i = 0; same && i < drive.lines.size(); ++i) {
        same = ReplayFile::comparable(drive.lines[i]) == ReplayFile::comparable(file.results[i]);
    }
    if (!same) {
        std::fprintf(stderr, "zorvik: the replay ended otherwise than the recorded run (%zu lines, %zu recorded)\n",
                     drive.lines.size(), file.results.size());
        for (const std::string& r : file.results) {
            std::fprintf(stderr, "  recorded: %s\n", r.size() <= 200 ? r.c_str() : (r.substr(0, 200) + "...").c_str());
        }
        return code == 0 ? 1 : code;
    }
    return code;
}
