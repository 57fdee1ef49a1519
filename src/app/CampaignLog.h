#pragma once
#include <string>
#include <vector>

// What a campaign noted as it went: one entry per day, per level played and per change of the
// wallet or the energy bar, so the checks and the plot read the same figures the lines print.
struct CampaignDay {
    int day = 0;
    int levelsCleared = 0;  // story levels on easy with at least one star
    int stars = 0;          // their stars
    int heroLevel = 0;      // as the profile shows it (from 1)
    int gold = 0;
    int ruby = 0;
    int energy = 0;         // at the end of the day
    int energySpent = 0;
    int items = 0;          // equipment, materials, scrolls and accessories held
    int wins = 0;
    int losses = 0;
    int bossWins = 0;
    int survivalRuns = 0;
    int bought = 0;         // upgrades, skill levels and crafted items
    int claimed = 0;        // gifts, missions, achievements and free chests
    std::string jsonLine() const;
};

struct CampaignLevel {
    int day = 0;
    std::string code;      // "1-3", "b1-2", "survival"
    bool win = false;
    int stars = 0;
    int attempt = 1;       // 1 for the first try of this level in the campaign
    int heroLevel = 0;
    int kills = 0;
    int seconds = 0;       // game seconds the level lasted
    bool timedOut = false;
};

// A change of the wallet or of the energy, with what caused it.
struct CampaignEntry {
    int day = 0;
    std::string cause;     // "level 1-3", "daily gift", "upgrade", "energy refill", ...
    int gold = 0;          // change
    int ruby = 0;
    int energyBefore = 0;
    int energyAfter = 0;
    int reportedGold = -1;  // a level's gold as its result screen counted it; -1 for the others
};

struct CampaignLog {
    std::vector<CampaignDay> days;
    std::vector<CampaignLevel> levels;
    std::vector<CampaignEntry> entries;
    int startGold = 0;          // the wallet when the campaign began
    int startRuby = 0;
    int lowestEnergy = 0;       // the lowest the bar stood on any frame
    int lockedStarts = 0;
    int stuckLevels = 0;        // story levels or boss battles given up because they never ended       // levels asked for while their button was locked
    int unaccountedChanges = 0; // wallet changes seen between the noted actions

    // The end-of-run line: totals and each story level's tries until its first win.
    std::string summaryLine() const;
};
