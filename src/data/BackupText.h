#pragma once
#include <optional>
#include <string>

class PlayerData;

// The text a cloud backup holds: hero 0's profile JSON, "&", hero 1's profile JSON, as the service
// and every backup made so far have it.
class BackupText {
public:
    // A reply longer than this is no backup of two profiles (each is about a kilobyte).
    static constexpr std::size_t kMaxSize = 64 * 1024;

    struct Parts {
        std::string first;
        std::string second;
    };

    static std::string build(const PlayerData& first, const PlayerData& second);

    // The two profile texts. A player's name may itself hold "&", so the text is not cut at every
    // "&": it is cut where the first profile's JSON object really ends (quotes and escapes
    // respected), and that end must be followed by "&". Nothing when the text is empty, oversize,
    // or not two texts joined that way.
    static std::optional<Parts> split(const std::string& text);

    // Both parts applied to the two profiles, or neither: each part is first read into a scratch
    // profile, and must be a complete profile text of the right hero (its "str") with every member
    // of the right type. Only then are both profiles overwritten and saved. False, with the reason
    // in `why` and both profiles untouched, otherwise.
    static bool restore(const std::string& text, PlayerData& first, PlayerData& second, std::string& why);
};
