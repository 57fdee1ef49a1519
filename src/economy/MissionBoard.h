#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"

namespace zb {
class Button;
class ScrollView;
class Text;
}  // namespace zb
class AchievementWrapper;
class MissionWrapper;

// The missions screen: a daily missions page and an achievements page behind two tab buttons. Both
// pages are drawn afresh when the screen opens and kept current while it is open, so the claim
// buttons of either page always agree with the menu badge.
class MissionBoard : public zb::Component {
public:
    static constexpr int kMissionsTab = 0;
    static constexpr int kAchievementsTab = 1;

    zb::Ref<MissionWrapper> missions;
    zb::Ref<AchievementWrapper> achievements;
    static constexpr zb::Color kOtherTabColor = zb::Color::rgba(0.55f, 0.55f, 0.6f);

    // In tab order.
    std::vector<zb::Ref<zb::GameObject>> pages;
    std::vector<zb::Ref<zb::Button>> tabButtons;
    // In tab order, back at the top when the screen opens, where the claimable rows are.
    std::vector<zb::Ref<zb::ScrollView>> lists;
    // Optional, in tab order: a red mark on each tab button with the rewards waiting behind it.
    std::vector<zb::Ref<zb::GameObject>> tabMarks;
    std::vector<zb::Ref<zb::Text>> tabCounts;
    // How far Up and Down move the list on show: one row.
    float scrollStep = 108.0f;

    void onEnable() override;
    void onDisable() override;
    // Up and Down scroll the list on show, for a player without a pointer.
    void update() override;

    void showTab(int index);
    // The tab after the one on show, round to the first: with two tabs, the other one.
    void nextTab();
    int currentTab() const { return current_; }

private:
    void redraw();
    void drawTabMarks();
    int current_ = kMissionsTab;
    zb::Event<>::Id missionSub_ = 0;
    zb::Event<>::Id achievementSub_ = 0;
};
