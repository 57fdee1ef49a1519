#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"

namespace zb {
class Button;
class Image;
class Text;
}  // namespace zb
namespace Common {
class Item;
}  // namespace Common

// One day of the gift calendar: its reward's picture and amount, lit with a glowing border while it
// can be claimed, faded with the `rewarded` mark once claimed, and framed while selected.
class DailyGiftSlotItem : public zb::Component {
public:
    static constexpr float kClaimedAlpha = 0.8f;

    int day = 0;
    // The background of a day that can be claimed (light) and of any other day.
    zb::Color openColor = zb::Color::white();
    zb::Color plainColor = zb::Color::white();
    zb::Ref<zb::Image> background;
    zb::Ref<zb::Text> dayTxt;
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Text> amountTxt;
    zb::Ref<zb::GameObject> rewarded;
    zb::Ref<zb::GameObject> glow;
    zb::Ref<zb::GameObject> selectedMark;
    zb::Ref<zb::Button> button;

    // Draws the day's reward; none (a day the definition lacks or cannot pay) leaves it empty.
    void init(const Common::Item* item);
    // -1 locked, 0 claimable, 1 claimed.
    void setUI(int state, bool claimable);
    void setSelected(bool selected);
};
