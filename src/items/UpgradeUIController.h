#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class SubItemInUpgrade;

// The upgrade screen: tab groups of rows, one row per equipment kind.
class UpgradeUIController : public zb::Component {
public:
    std::vector<zb::Ref<zb::GameObject>> tabGroups;
    std::vector<zb::Ref<SubItemInUpgrade>> items;

    // Shows tab group `num` and hides the others.
    void click(int num);
    // Redraws every row.
    void SetUI();
};
