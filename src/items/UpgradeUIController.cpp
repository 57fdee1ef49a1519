/*
 * Switches tab groups by index and passes redraws on to the rows.
 */
#include "items/UpgradeUIController.h"

#include "items/SubItemInUpgrade.h"

void UpgradeUIController::click(int num) {
    for (std::size_t i = 0; i < tabGroups.size(); ++i) {
        // A num outside the list hides every group.
        if (zb::GameObject* group = tabGroups[i].get()) group->setActive(static_cast<int>(i) == num);
    }
}

void UpgradeUIController::SetUI() {
    for (auto& row : items) {
        if (SubItemInUpgrade* r = row.get()) r->setUI();
    }
}
