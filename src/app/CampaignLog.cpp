/*
 * Formats the campaign's counters as JSON text: one newline-ended object for a day, one for the
 * whole run. Everything comes from the log's own fields, so nothing here asks the game. The
 * summary walks the levels in the order they were added and takes its closing wallet and progress
 * figures from the last day.
 */
#include "app/CampaignLog.h"

#include <cstdio>
#include <map>

std::string CampaignDay::jsonLine() const {
    char line[640];
    std::snprintf(line, sizeof line,
                  "{\"day\":%d,\"levels_cleared\":%d,\"stars\":%d,\"hero_level\":%d,\"gold\":%d,\"ruby\":%d,"
                  "\"energy\":%d,\"energy_spent\":%d,\"items\":%d,\"wins\":%d,\"losses\":%d,\"boss_wins\":%d,"
                  "\"survival_runs\":%d,\"bought\":%d,\"claimed\":%d}\n",
                  day, levelsCleared, stars, heroLevel, gold, ruby, energy, energySpent, items, wins, losses,
                  bossWins, survivalRuns, bought, claimed);
    return line;
}

std::string CampaignLog::summaryLine() const {
    int wins = 0, losses = 0, firstTries = 0, firstTryWins = 0;
    std::map<std::string, int> triesToWin;  // story and boss levels, in play order below
    std::vector<std::string> order;
    for (const CampaignLevel& l : levels) {
        (l.win ? wins : losses)++;
        if (l.code == "survival") continue;
        // The key order comes from the attempt 1 entries, so a level without one is not listed.
        if (l.attempt == 1) {
            ++firstTries;
            firstTryWins += l.win ? 1 : 0;
            order.push_back(l.code);
        }
        // Only the first win is kept: lost on 1, won on 2 gives 2, whatever follows.
        if (l.win && !triesToWin.count(l.code)) triesToWin[l.code] = l.attempt;
    }
    std::string tries;
    for (const std::string& code : order) {
        if (!tries.empty()) tries += ",";
        const auto it = triesToWin.find(code);
        tries += "\"" + code + "\":" + (it == triesToWin.end() ? std::string("null") : std::to_string(it->second));
    }
    // With no finished day, zeros are printed instead of calling back() on an empty vector.
    const CampaignDay last = days.empty() ? CampaignDay{} : days.back();
    char head[512];
    std::snprintf(head, sizeof head,
                  "{\"summary\":{\"days\":%zu,\"levels_cleared\":%d,\"stars\":%d,\"hero_level\":%d,\"gold\":%d,"
                  "\"ruby\":%d,\"wins\":%d,\"losses\":%d,\"first_try_wins\":%d,\"first_tries\":%d,"
                  "\"lowest_energy\":%d,\"locked_starts\":%d,\"stuck\":%d,\"unaccounted\":%d,\"tries_to_win\":{",
                  days.size(), last.levelsCleared, last.stars, last.heroLevel, last.gold, last.ruby, wins, losses,
                  firstTryWins, firstTries, lowestEnergy, lockedStarts, stuckLevels, unaccountedChanges);
    return head + tries + "}}}\n";
}
