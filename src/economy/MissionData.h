#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "data/Linked.h"
#include "economy/EconomyLinks.h"
#include "economy/MissionSave.h"
#include "platform/core/Event.h"

struct Mission;
struct MissionDefine;

// Today's progress on the daily missions, one entry per authored mission, reset every day.
class MissionData : public Record<MissionData>, public Linked<EconomyLinks> {
public:
    static constexpr const char* kTypeName = "MissionData";
    static constexpr const char* kDefaultStr = "Main";
    // The mission that counts the other missions completed today.
    static constexpr const char* kCompleteAll = "COMPLETE-ALL";

    // Raised whenever what the mission badge counts may have changed (progress or a claim).
    static inline zb::Event<> onChanged;

    std::vector<MissionSave> missions;

    MissionData() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("missions", missions);
    }

    // Every mission back to no progress. With definitions at hand the entries follow them, so a
    // mission added to the game joins at the next daily reset.
    void initFirstTime() override;
    void loadFromFireBase() override { remoteNotSupported(); }
    // The stored entries, then matchDefinitions.
    void loadFromPref() override;
    // Brings stored entries in line with the definitions: a mission without an entry gets a fresh
    // one, a second entry of one code is dropped (only the first is ever found), and progress is
    // kept within 0 and the target. Entries without a definition stay: they pay nothing and show
    // no row, and the next daily reset drops them. One log line per change; saves when anything
    // changed.
    void matchDefinitions();

    // One progress event. Callers pass no mission: the entry and its definition are found by code;
    // a code the record does not hold is ignored. Completing any other mission counts one unit of
    // "COMPLETE-ALL". Saves.
    void addDone(const Mission* mission, const std::string& code, int value);
    MissionSave* getMission(const std::string& code);
    const MissionSave* getMission(const std::string& code) const;
    // Marks a claimable mission claimed and saves. False, and nothing changes, when it is not
    // claimable (already claimed, not done, unknown), so a second tap never pays twice.
    bool reward(const std::string& code);
    // Claimable missions, for the badge.
    int countCanReward() const;

    // The definitions this record measures against: the bound set, else the hub's.
    void useDefinitions(std::shared_ptr<const MissionDefine> define) { define_ = std::move(define); }
    const MissionDefine* definitions() const;
    const Mission* definitionOf(const std::string& code) const;

private:
    std::shared_ptr<const MissionDefine> define_;
};
