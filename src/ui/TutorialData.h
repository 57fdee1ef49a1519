#pragma once
#include <vector>

#include "data/DataModel.h"

// The main menu's guided tours.
enum class TutorialType {
    NONE = 0,
    START = 1,
    UPGRADE = 2,
    SKILL = 3,
    ACESSORIES = 4,
    SHOP_EVENT = 5,
    MISSION_VIDGIFT = 6,
    EVENT = 7
};

// Which guided tours the player has finished or skipped. The tour chooser reads the entries by
// position, so the list keeps its order: START, SHOP_EVENT, UPGRADE, SKILL, ACESSORIES, MISSION_VIDGIFT.
class TutorialData : public Record<TutorialData> {
public:
    static constexpr const char* kTypeName = "TutorialData";
    static constexpr const char* kDefaultStr = "Main";
    static constexpr int kNotDone = 0;
    static constexpr int kDone = 1;

    struct Tutorial {
        int type = static_cast<int>(TutorialType::NONE);
        int status = kNotDone;
        template <class V>
        void fields(V& v) {
            v("type", type);
            v("status", status);
        }
    };

    std::vector<Tutorial> tutorials;

    TutorialData();

    template <class V>
    void fields(V& v) {
        v("tutorials", tutorials);
    }

    // Every tour not done.
    void initFirstTime() override;
    // Tours live on the device only; there is nothing to fetch.
    void loadFromFireBase() override {}

    // The first entry of that type takes the status; the record is saved.
    void setTutorial(TutorialType type, int value);
    void setTutorial(int type, int value);
    // No tour left with status 0.
    bool doneAllTutorial() const;
    // The result screen always offers its upgrade panel instead of a tutorial.
    bool hasTutorial() const { return false; }
};
