#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "data/Linked.h"
#include "economy/EconomyLinks.h"
#include "economy/AchievementSave.h"
#include "economy/Gift.h"
#include "platform/core/Event.h"

struct Achievement;
struct AchievementDefine;

// Lifelong progress on the achievements; never reset.
class AchievementData : public Record<AchievementData>, public Linked<EconomyLinks> {
public:
    static constexpr const char* kTypeName = "AchievementData";
    static constexpr const char* kDefaultStr = "Main";

    // Raised whenever what the mission badge counts may have changed (progress or a claim).
    static inline zb::Event<> onChanged;

    std::vector<AchievementSave> achievements;

    AchievementData() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("achievements", achievements);
    }

    // Every achievement at step 0 with no progress; the entries follow the definitions when they
    // are at hand.
    void initFirstTime() override;
    void loadFromFireBase() override { remoteNotSupported(); }
    // The stored entries, then matchDefinitions.
    void loadFromPref() override;
    // Brings stored entries in line with the definitions: an achievement without an entry gets a
    // fresh one, a second entry of one code is dropped (only the first is ever found), and a
    // negative step count (which would lower the target and the gift) goes back to 0. Entries
    // without a definition are kept as they are, lifelong progress that pays nothing until the
    // achievement comes back. One log line per change; saves when anything changed.
    void matchDefinitions();

    // One progress event. Callers pass no achievement: the entry and its definition are found by
    // code; a code the record does not hold is ignored. Saves.
    void addDone(const Achievement* achievement, const std::string& code, int value);
    AchievementSave* getAchievementSave(const std::string& code);
    const AchievementSave* getAchievementSave(const std::string& code) const;
    // Claims the current step of that achievement and saves; the gift just paid, or none when the
    // step was not claimable (nothing changes then).
    std::optional<Gift> reward(const Achievement& achievement);
    // Claimable achievements, for the badge.
    int countCanReward() const;

    // The definitions this record measures against: the bound set, else the hub's.
    void useDefinitions(std::shared_ptr<const AchievementDefine> define) { define_ = std::move(define); }
    const AchievementDefine* definitions() const;
    const Achievement* definitionOf(const std::string& code) const;

private:
    std::shared_ptr<const AchievementDefine> define_;
};
