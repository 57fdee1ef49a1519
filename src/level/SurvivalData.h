#pragma once
#include <string>
#include <vector>

#include "data/DataModel.h"

// The survival definition: rounds of turns, each round with an optional boss turn. A run walks
// rounds 0 to 78 and then starts again, so a definition holds at least 79 rounds.
class SurvivalData : public Record<SurvivalData> {
public:
    static constexpr const char* kTypeName = "SurvivalData";
    static constexpr const char* kStorageKey = "survivalModeData";
    static constexpr int kRoundsPerCycle = 79;

    struct SurvivalTurn {
        std::vector<std::string> turnData;
        template <class V>
        void fields(V& v) {
            v("turnData", turnData);
        }
    };
    struct SurvivalRound {
        std::vector<SurvivalTurn> _survivalTurn;
        std::vector<std::string> boss;  // empty: the round has no boss turn
        template <class V>
        void fields(V& v) {
            v("_survivalTurn", _survivalTurn);
            v("boss", boss);
        }
    };

    std::vector<SurvivalRound> _survivalRound;

    template <class V>
    void fields(V& v) {
        v("_survivalRound", _survivalRound);
    }

    // Stored under one fixed key. The base load rule already does the right thing: an empty or
    // missing text stores the shipped definition (initFirstTime has nothing to add).
    std::string storageKey() const override { return kStorageKey; }
    void initFirstTime() override {}
    void loadFromFireBase() override {}
};
