#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CampaignLog.h"
#include "app/CampaignMenu.h"
#include "app/CampaignPolicy.h"
#include "level/CommandReplay.h"
#include "platform/core/SceneLookup.h"

namespace zb {
class Engine;
}  // namespace zb
class GameManager;

// The auto player living with the game for days: each day the policy's sittings, and in each one
// the claims, the purchases and the levels a player would pick, all through the menu's buttons, on
// a device clock that only the campaign moves. The game is opened at the start of every sitting,
// so the start-up load runs its day resets, and closed at its end.
class Campaign {
public:
    struct Setup {
        CampaignPolicy policy;
        int hero = 0;
        int maxSurvivalSeconds = 600;  // a survival run still going then is called off
        std::time_t firstDay = 0;      // local midnight of day 1
        // When set, every level command goes here (the run is being recorded)...
        std::vector<PlayerCommand>* record = nullptr;
        // ...or the levels are played from this script instead of by the auto player.
        std::shared_ptr<CommandReplay::Script> replay;
        // When set, the save as it stands before each story level's first try is copied to
        // savesDir/CODE/prefs.sqlite3, so that try can be played again with other seeds.
        std::filesystem::path savesDir;
    };

    Campaign(zb::Engine& engine, Setup setup);

    // Plays `days` days; each finished day's line and then the summary go to `out`. False when the
    // game stopped answering (a scene that never loads, a level that never ends): `error` says where.
    bool run(int days, const std::function<void(const std::string&)>& out, std::string& error);

    const CampaignLog& log() const { return log_; }

    // The default first day: a Monday, so a run does not depend on when it is started.
    static std::time_t defaultFirstDay();

private:
    void step();
    void steps(int n);
    bool openGame(std::string& error);
    bool sitting(const CampaignSitting& s, bool lastOfDay, std::string& error);
    void claimAndSpend();
    // Starts and plays one level; false with `error` when the game stopped answering. `played`
    // tells whether it started at all.
    bool play(const std::string& code, bool& played, std::string& error);
    void keepSave(const std::string& code);
    bool playLoaded(const std::string& code, std::string& error);
    bool goHome(bool timedOut, std::string& error);
    void homeReady();
    // Notes the wallet's change since the last note under `cause`.
    void note(const std::string& cause, int reportedGold = -1);
    void endDay(int day);
    GameManager* gameManager();
    // Where the hero and the enemies of a level stand: what a level that never ends is stuck on.
    std::string fightState();

    zb::Engine& engine_;
    Setup setup_;
    CampaignMenu menu_;
    CampaignLog log_;
    CampaignDay today_;
    int lastGold_ = 0;
    int lastRuby_ = 0;
    int lastEnergy_ = 0;
    zb::SceneLookup<GameManager> gameManager_;
    long long frames_ = 0;
    bool started_ = false;
};
