/*
 * Loads the chest table and repairs it so that an entry's index equals its kind. Lookups by kind
 * depend on that repair.
 */
#include "economy/ChestsData.h"

#include "platform/core/Log.h"
#include "platform/store/ContentLoad.h"

Chest ChestsData::builtIn(int type) {
    // Each kind a rarity step above the one before: green-blue up to yellow-red.
    const int lo = 1 + (type < 0 ? 0 : type > 3 ? 3 : type);
    // The clamp keeps the range within 1 to 5: type 2 gives 3 to 4, and type 9 gives 4 to 5.
    return Chest{type, lo, lo + 1};
}

bool ChestsData::load() {
    const bool read = zb::loadContentInto(*this, kContentPath);
    sanitize();
    return read;
}

void ChestsData::sanitize() {
    std::vector<Chest> sound;
    for (int t = 0; t < kKinds; ++t) {
        const Chest* found = nullptr;
        for (const auto& c : chests) {
            // The first entry of a kind wins; later duplicates are dropped.
            if (c.type == t) {
                found = &c;
                break;
            }
        }
        if (found && found->minColor >= 0 && found->minColor <= found->maxColor && found->maxColor <= 5) {
            sound.push_back(*found);
        } else {
            zb::Log::error(std::string("chests: no sound rarity range for the ") + kNames[t] + " chest; built-in range used");
            sound.push_back(builtIn(t));
        }
    }
    chests = std::move(sound);
}

const Chest& ChestsData::chest(int type) const {
    static const Chest fallback = builtIn(0);
    // Also covers a lookup before load, when the list is still empty.
    if (type < 0 || type >= static_cast<int>(chests.size())) return fallback;
    return chests[static_cast<std::size_t>(type)];
}
