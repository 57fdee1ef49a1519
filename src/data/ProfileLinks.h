#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ProgressTracker.h"

class PlayerData;
class PlayerDefine;
struct MainItemInven;

// What a hero's profile reads of the records around it: the other hero's profile (the wallet and
// the gift progress are shared), its stat definition, the equipment in the shared inventory, its
// passive skills and the growth gifts' levels. Each is looked up when asked, so a change of hero
// or of a record is seen at once; nothing is there without a hub.
class ProfileLinks : public ProgressTracker {
public:
    // Put out by the hub for profiles it did not make.
    static inline const ProfileLinks* installed = nullptr;

    // Both heroes' profiles, the first hero's first; either may be missing.
    virtual std::array<PlayerData*, 2> heroProfiles() const = 0;
    virtual const PlayerDefine* defineOf(const PlayerData& profile) const = 0;
    // The equipment piece stored under that key, if the inventory holds it.
    virtual MainItemInven* mainItem(const std::string& key) const = 0;
    // Each option of the piece under that key: (target, bonus type, value at the piece's level).
    virtual void optionsOf(const std::string& key, const std::function<void(int, int, int)>& fn) const = 0;
    // The effect of a passive skill of the profile's own hero at its learned level; none when the
    // skill is not learned or has no value at that level.
    virtual std::optional<int> passiveEffect(const PlayerData& profile, const char* code) const = 0;
    // The hero level each growth gift opens at, in gift order.
    virtual std::vector<int> growthGiftLevels() const = 0;
};
