/*
 * Keeps one status per tour: the constructor seeds the list in its fixed order, setTutorial
 * changes an entry and saves, and doneAllTutorial looks for one still open.
 */
#include "ui/TutorialData.h"

TutorialData::TutorialData() {
    str = kDefaultStr;
    // NONE and EVENT get no entry.
    for (auto t : {TutorialType::START, TutorialType::SHOP_EVENT, TutorialType::UPGRADE, TutorialType::SKILL,
                   TutorialType::ACESSORIES, TutorialType::MISSION_VIDGIFT}) {
        tutorials.push_back({static_cast<int>(t), kNotDone});
    }
}

void TutorialData::initFirstTime() {
    for (auto& t : tutorials) t.status = kNotDone;
}

void TutorialData::setTutorial(TutorialType type, int value) {
    setTutorial(static_cast<int>(type), value);
}

void TutorialData::setTutorial(int type, int value) {
    for (auto& t : tutorials) {
        if (t.type == type) {
            t.status = value;
            break;
        }
    }
    // Runs even when no entry matched: EVENT (7) changes nothing but still saves.
    save();
}

// An empty list counts as all done.
bool TutorialData::doneAllTutorial() const {
    for (const auto& t : tutorials) {
        if (t.status == kNotDone) return false;
    }
    return true;
}
