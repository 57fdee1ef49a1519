#pragma once
#include <string>
#include <vector>

// A level as the command line and replay files name it: "C-N" for a story level, "bC-N" for a boss
// battle, chapter and number written plainly (no sign, no spaces, no leading zero).
struct LevelCode {
    bool boss = false;
    int map = 0;
    int level = 0;

    // False for anything that is not exactly such a code.
    static bool parse(const std::string& text, LevelCode& out);
    std::string text() const;

    // The shipped codes of one kind, in their authored order: those of the level list whose
    // definition file is there, as the game loads them.
    static std::vector<std::string> shipped(bool boss);
    // The known codes as ranges, chapter by chapter: "1-1 to 1-15, 2-1 to 2-15".
    static std::string ranges(const std::vector<std::string>& codes);
};

// At most the first 80 characters of an outside value, for a message that quotes it.
std::string quoteShort(const std::string& value);
