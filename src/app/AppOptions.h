#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SandboxPurchaseService.h"

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    bool bot = false;
    bool dev = false;  // development keys (Space gives experience)
    std::string mode = "story";
    std::string level = "1-1";
    int hero = 0;
    bool heroGiven = false;  // --hero was on the command line
    int difficulty = 0;
    int runs = 1;
    int maxSeconds = 1800;  // survival runs end here when the hero still stands
    std::filesystem::path dataDir;
    std::string serverUrl;
    std::string testStore = "complete";  // --test-store: what confirming a test purchase does
    std::optional<std::uint64_t> seed;  // --seed; unset: the engine draws one and logs it
    std::optional<int> frames;
    std::filesystem::path screenshot;
    std::vector<std::string> clicks;  // buttons to press by object name, in order, after the frames
    std::filesystem::path record;  // --record: the run's seed, clock, selection and commands go here
    std::filesystem::path replay;  // --replay: plays such a file again instead of the auto player
    std::optional<bool> fullscreen;  // --fullscreen / --windowed; unset: as the player left it
    std::optional<int> campaignDays;  // --campaign DAYS: the auto player lives with the game for days
    std::string policy = "default";   // --policy: how the campaign's player plays and spends
    std::filesystem::path campaignPlot;  // --campaign-plot: an SVG picture of the campaign's curve
    std::filesystem::path campaignSaves;  // --campaign-saves: a copy of the save before each level's first try
    bool stats = false;              // print start-up, memory and CPU figures at the end (window)
    bool help = false;
};

// Parses argv; on a bad option returns nullopt and writes the reason into `error`.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);

// $XDG_DATA_HOME/zorvik-brawl, else ~/.local/share/zorvik-brawl (relative XDG paths are ignored, as
// the XDG rules say).
std::filesystem::path defaultDataDir();

const char* appUsage();

// The test store's outcome named by --test-store (complete when the word is not known).
inline zb::SandboxPurchaseService::Outcome sandboxOutcome(const std::string& word) {
    zb::SandboxPurchaseService::Outcome o = zb::SandboxPurchaseService::Outcome::Complete;
    zb::SandboxPurchaseService::parseOutcome(word, o);
    return o;
}
