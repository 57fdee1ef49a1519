/*
 * Runs two pages from one set of parallel lists, where index 0 is missions and index 1
 * achievements. Opening draws both pages and subscribes to both data sets; from then on a change
 * in either goes through redraw, which refreshes the rows and the tab marks together. showTab
 * alone changes current_, which update uses to pick the list to scroll.
 */
#include "economy/MissionBoard.h"

#include <algorithm>
#include <string>

#include "data/DataHolder.h"
#include "economy/AchievementData.h"
#include "economy/AchievementWrapper.h"
#include "economy/MissionData.h"
#include "economy/MissionWrapper.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

void MissionBoard::onEnable() {
    if (auto* m = missions.get()) m->open();
    if (auto* a = achievements.get()) a->open();
    // current_ survives closing, so the screen opens again on the tab last shown.
    showTab(current_);
    drawTabMarks();
    for (const auto& list : lists) {
        if (auto* l = list.get()) l->setScrollOffset({0.0f, 0.0f});
    }
    // Claims and progress made while the screen is up redraw the rows where they stand.
    missionSub_ = MissionData::onChanged.subscribe([this] { redraw(); });
    achievementSub_ = AchievementData::onChanged.subscribe([this] { redraw(); });
}

// Ends both subscriptions, whose callbacks hold this; onEnable makes new ones.
void MissionBoard::onDisable() {
    MissionData::onChanged.unsubscribe(missionSub_);
    AchievementData::onChanged.unsubscribe(achievementSub_);
}

void MissionBoard::redraw() {
    if (auto* m = missions.get()) m->redraw();
    if (auto* a = achievements.get()) a->redraw();
    drawTabMarks();
}

void MissionBoard::drawTabMarks() {
    DataHolder* hub = DataHolder::Instance();
    // The order must match the tab constants, as the index also picks the mark and the count text.
    // Data that is not there counts as 0.
    const int counts[] = {hub && hub->missionData ? hub->missionData->countCanReward() : 0,
                          hub && hub->achievementData ? hub->achievementData->countCanReward() : 0};
    for (std::size_t i = 0; i < 2; ++i) {
        if (i < tabMarks.size()) {
            if (auto* mark = tabMarks[i].get()) mark->setActive(counts[i] > 0);
        }
        if (i < tabCounts.size()) {
            if (auto* t = tabCounts[i].get()) t->setText(std::to_string(counts[i]));
        }
    }
}

void MissionBoard::update() {
    const bool up = zb::Input::getKeyDown(zb::Key::Up);
    const bool down = zb::Input::getKeyDown(zb::Key::Down);
    // Equal means neither key or both, and both cancel out.
    if (up == down || current_ >= static_cast<int>(lists.size())) return;
    zb::ScrollView* list = lists[static_cast<std::size_t>(current_)].get();
    if (!list) return;
    zb::Vec2 offset = list->scrollOffset();
    // Kept within the list: at offset 200 of at most 250, a step of 108 down stops at 250, not
    // 308.
    offset.y = std::clamp(offset.y + (down ? scrollStep : -scrollStep), 0.0f, list->maxScroll().y);
    list->setScrollOffset(offset);
}

// An index without a page is ignored and the current tab stays.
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
    // With two pages, tab 1 goes to (1 + 1) % 2 = 0. The empty check keeps the remainder from
    // dividing by zero.
    if (!pages.empty()) showTab((current_ + 1) % static_cast<int>(pages.size()));
}
