#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "level/PlayerCommands.h"

// What a recorded campaign needs to happen again: the seed, the first day on the device clock, the
// hero, the policy, and every command its levels received, each on its frame. The lines it printed
// are kept so a replay can tell whether it ended the same. Stored as a small JSON text.
struct CampaignRecord {
    static constexpr int kVersion = 1;
    static constexpr const char* kKind = "campaign";

    int version = kVersion;
    std::uint64_t seed = 0;
    std::time_t firstDay = 0;
    long utcOffset = 0;  // days turn by local time: a replay needs the same distance from UTC
    int hero = 0;
    int days = 1;
    std::string policy = "default";
    int maxSurvivalSeconds = 600;
    std::vector<PlayerCommand> commands;
    std::vector<std::string> lines;  // the day lines and the summary, as printed

    std::string toText() const;
    // Reads and checks a text; on any fault returns false with the reason and leaves `out` unset.
    static bool fromText(const std::string& text, CampaignRecord& out, std::string& error);
    // Written beside the target and moved over it, so a failed write never leaves half a file.
    bool save(const std::filesystem::path& file, std::string& error) const;
    static bool load(const std::filesystem::path& file, CampaignRecord& out, std::string& error);
    // Whether a readable file says it holds a campaign (the level replays hold one run instead).
    static bool holdsCampaign(const std::filesystem::path& file);
};
