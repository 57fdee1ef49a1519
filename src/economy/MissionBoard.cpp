#include "economy/MissionBoard.h"

#include "economy/AchievementData.h"
#include "economy/AchievementWrapper.h"
#include "economy/MissionData.h"
#include "economy/MissionWrapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"

void MissionBoard::onEnable() {
    if (auto* m = missions.get()) m->open();
    if (auto* a = achievements.get()) a->open();
    showTab(current_);
    for (const auto& list : lists) {
        if (auto* l = list.get()) l->setScrollOffset({0.0f, 0.0f});
    }
    // Claims and progress made while the screen is up redraw the rows where they stand.
    missionSub_ = MissionData::onChanged.subscribe([this] { redraw(); });
    achievementSub_ = AchievementData::onChanged.subscribe([this] { redraw(); });
}

void MissionBoard::onDisable() {
    MissionData::onChanged.unsubscribe(missionSub_);
    AchievementData::onChanged.unsubscribe(achievementSub_);
}

void MissionBoard::redraw() {
    if (auto* m = missions.get()) m->redraw();
    if (auto* a = achievements.get()) a->redraw();
}

void MissionBoard::showTab(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    current_ = index;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (auto* page = pages[i].get()) page->setActive(static_cast<int>(i) == index);
    }
    // The tab on show is lit, the other one greyed (still pressable).
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        zb::Button* b = tabButtons[i].get();
        if (zb::Graphic* face = b ? b->targetGraphic.get() : nullptr) {
            face->color = static_cast<int>(i) == index ? zb::Color::white() : kOtherTabColor;
        }
    }
}

void MissionBoard::nextTab() {
    if (!pages.empty()) showTab((current_ + 1) % static_cast<int>(pages.size()));
}
