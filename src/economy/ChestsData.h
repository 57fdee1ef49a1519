#pragma once
#include <array>
#include <string>
#include <vector>

// The four chests, one per key kind, and the rarity range their rewards are drawn from.
enum class ChestType : int { SILVER = 0, GOLDEN = 1, DIAMOND = 2, LEGENDARY = 3 };

struct Chest {
    int type = 0;      // ChestType
    int minColor = 0;  // ItemColor
    int maxColor = 0;

    template <class V>
    void fields(V& v) {
        v("type", type);
        v("minColor", minColor);
        v("maxColor", maxColor);
    }
};

struct ChestsData {
    static constexpr const char* kContentPath = "Defs/ChestsData";
    static constexpr int kKinds = 4;
    static constexpr const char* kKeyCodes[kKinds] = {"SILVER-KEY", "GOLDEN-KEY", "DIAMOND-KEY", "LEGENDARY-KEY"};
    static constexpr int rubyX1[kKinds] = {30, 60, 90, 120};
    static constexpr int rubyX10[kKinds] = {270, 540, 810, 1080};
    static constexpr const char* kNames[kKinds] = {"SILVER", "GOLDEN", "DIAMOND", "LEGENDARY"};

    std::vector<Chest> chests;

    template <class V>
    void fields(V& v) {
        v("chests", chests);
    }

    // Reads the authored chests. A missing or unreadable file, or a chest whose range is not a
    // rarity range, falls back to the built-in range of that kind (logged), so every chest opens.
    bool load();
    // Keeps one sound chest per kind, in kind order; each missing or unsound one becomes the
    // built-in range (one log line each).
    void sanitize();
    // The chest of a kind, always one of the four.
    const Chest& chest(int type) const;

    static Chest builtIn(int type);
};
