#pragma once
#include <string>

// Where play reports a step toward the daily missions and the achievements. Each book counts the
// codes it holds and ignores the others; the caller names the books, because the two count some
// deeds under different codes ("KILL-MONS" and "KILL-MONSTER") and some in one book only.
class ProgressTracker {
public:
    enum Book : unsigned { Missions = 1u, Achievements = 2u, Both = Missions | Achievements };

    virtual ~ProgressTracker() = default;
    // Missions first, then achievements; nothing for a book that is not there.
    virtual void addDone(unsigned books, const std::string& code, int value) const = 0;
};
