#pragma once
#include <string>

// How a rarity is shown wherever an item is: a label and a text colour, so the colour is never the
// only cue.
struct ItemRarity {
    struct Rgba {
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
        float a = 1.0f;
        bool operator==(const Rgba&) const = default;
    };

    // "Common", "Uncommon", "Rare", "Mythical", "Imortal", "Legendary"; "" for no rarity.
    static std::string label(int color);
    // White for anything that is no rarity, so an odd value still reads.
    static Rgba textColor(int color);
};
