#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "level/PlayerCommands.h"

// What a headless run needs to happen again: the seed, where the device clock stood, the selection
// and every command the player sent, each on its frame. Stored as a small JSON text.
struct ReplayFile {
    static constexpr int kVersion = 1;
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;
    static constexpr long long kEarliestClock = 946684800;   // 2000-01-01
    static constexpr long long kLatestClock = 7258118400;    // 2200-01-01

    int version = kVersion;
    std::uint64_t seed = 0;
    std::time_t clockStart = 0;  // the device clock when the run began, in seconds since the epoch
    long utcOffset = 0;          // the local time's distance from UTC then: days turn by local time
    // The selection, as the command line and the menus made it.
    std::string mode = "story";  // story, boss or survival
    std::string level = "1-1";   // as --level gave it ("1-3", "b1-3"); unused in survival
    int map = 1;
    int levelNumber = 1;
    int difficulty = 0;
    int hero = 0;
    int numModeGame = 0;  // 0 story, 1 boss battle, 2 survival
    int runs = 1;
    int maxSeconds = 1800;
    std::vector<PlayerCommand> commands;
    // The lines the run printed, without their wall time: what a replay must end in.
    std::vector<std::string> results;

    // The JSON text: version first, commands last as [frame, name] or [frame, name, arg].
    std::string toText() const;
    // Reads and checks a text; on any fault returns false with the reason and leaves `out` unset.
    static bool fromText(const std::string& text, ReplayFile& out, std::string& error);

    // A result line as compared: compact, without "wall_ms" (the one member that is the machine's).
    static std::string comparable(const std::string& line);

    // Written beside the target and moved over it, so a failed write never leaves half a file.
    bool save(const std::filesystem::path& file, std::string& error) const;
    static bool load(const std::filesystem::path& file, ReplayFile& out, std::string& error);
};
