#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
}  // namespace zb

// The gifts screen's four tabs (daily, VIP, growth, video): one page shown at a time, its tab button
// marked. Keys while nothing covers the screen: Tab and Right go to the next tab, Left to the one
// before (both wrap), Enter runs the shown tab's claim.
class GiftTabs : public zb::Component {
public:
    std::vector<zb::Ref<zb::GameObject>> pages;
    std::vector<zb::Ref<zb::GameObject>> tabMarks;
    // By tab; empty where a tab has no claim by key.
    std::vector<std::function<void()>> claims;
    std::vector<zb::Ref<zb::GameObject>> covers;

    void onEnable() override;
    void update() override;

    void show(int tab);
    int current() const { return current_; }

private:
    bool covered() const;
    int current_ = 0;
};
