#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Image;
class Text;
}  // namespace zb
class DailyGiftSlotItem;
class OutOfSlotItem;

// The daily gift calendar: 28 day views, the selected day's reward and its CLAIM button. A claim
// needs room in the inventory for materials, scrolls and equipment; without it the full-inventory
// message says so and nothing is claimed.
class DailyGiftManager : public zb::Component {
public:
    static constexpr const char* kDateKey = "DAILYGIFT";

    std::vector<zb::Ref<DailyGiftSlotItem>> slots;
    zb::Ref<zb::Image> selectedIcon;
    zb::Ref<zb::Text> selectedAmountTxt;
    zb::Ref<zb::Text> selectedDayTxt;
    zb::Ref<zb::Button> claimBtn;
    // The scene's full-inventory message; found in the loaded scenes when not set.
    zb::Ref<OutOfSlotItem> outOfSlot;

    void onEnable() override;

    // Draws every day from the definition and the player's states.
    void init();
    void setUI();
    // The player picks a day (with the click sound).
    void onClick(int id);
    // Shows a day and enables CLAIM exactly when it can be claimed.
    void select(int id);
    // Claims the selected day.
    void reward();
    // The key's claim: the selected day, else the first one that can be claimed.
    void claimSelectedOrFirst();

    int selected() const { return selected_; }

private:
    int selected_ = 0;
};
