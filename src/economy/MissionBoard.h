#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"

namespace zb {
class Button;
class ScrollView;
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
    // Back at the top when the screen opens, where the claimable rows are.
    std::vector<zb::Ref<zb::ScrollView>> lists;

    void onEnable() override;
    void onDisable() override;

    void showTab(int index);
    // The tab after the one on show, round to the first: with two tabs, the other one.
    void nextTab();
    int currentTab() const { return current_; }

private:
    void redraw();
    int current_ = kMissionsTab;
    zb::Event<>::Id missionSub_ = 0;
    zb::Event<>::Id achievementSub_ = 0;
};
