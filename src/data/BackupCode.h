#pragma once
#include <optional>
#include <string>

// The player's key to a cloud backup: a random 128-bit identifier. It is stored under "USERFBID"
// in one canonical form, 26 upper-case base32 characters (RFC 4648 alphabet, the last two bits
// zero), and shown to the player in groups of four. Whoever holds the code can read and overwrite
// the backup, so it is never written to the log.
class BackupCode {
public:
    static constexpr const char* kPrefKey = "USERFBID";
    static constexpr int kLength = 26;
    static constexpr int kGroup = 4;

    // A fresh code from the operating system's random source (never the game's seeded draws, which
    // replays repeat).
    static std::string generate();
    // "ABCD-EFGH-...-YZ": groups of four joined by dashes; an empty code stays empty.
    static std::string grouped(const std::string& code);
    // What a player typed or pasted, in canonical form: case folded, spaces, dashes and line breaks
    // dropped, and the digits that cannot occur read as the letters they resemble (0 as O, 1 as I,
    // 8 as B). Nothing when the result is not a well-formed code.
    static std::optional<std::string> normalise(const std::string& typed);
    static bool isWellFormed(const std::string& code);

    // The stored code, "" when the player has none or the stored text is not a well-formed code.
    static std::string stored();
    static void store(const std::string& code);
};
