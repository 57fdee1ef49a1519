#include "economy/AchievementDefine.h"

#include "platform/store/ContentLoad.h"

const Achievement* AchievementDefine::getAchievement(const std::string& code) const {
    for (const auto& a : achievements) {
        if (a.code == code) return &a;
    }
    return nullptr;
}

bool AchievementDefine::load() { return zb::loadContentInto(*this, kContentPath); }
