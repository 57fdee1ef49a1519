#pragma once
#include <filesystem>
#include <string>

struct CampaignLog;

// The campaign's curve as one SVG picture a designer can open in a browser: levels cleared and the
// hero's level against the day, the wallet against the day, and each level's first try (won or
// lost) with the tries it took to win. Written directly, with no drawing library.
class CampaignPlot {
public:
    static std::string svg(const CampaignLog& log);
    // Written beside the target and moved over it; false with the reason on a failed write.
    static bool write(const std::filesystem::path& file, const CampaignLog& log, std::string& error);
};
