#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Image;
class Text;
}  // namespace zb

// The boss HP panel of the fight HUD: one big bar for a single boss, or two slots for two bosses
// (and for the waves of the boss battle). It takes the place of the level-progress panel.
class BossInfo : public zb::Component {
public:
    // The one of the loaded scenes, found on first use; never creates one.
    static BossInfo* instance();

    zb::Ref<zb::Text> txtName;
    zb::Ref<zb::Image> HP_fill;
    zb::Ref<zb::Image> avatar;
    zb::Ref<zb::GameObject> boss;
    zb::Ref<zb::GameObject> UI_Map;
    zb::Ref<zb::Text> txtNameBoss1;
    zb::Ref<zb::Image> HP_fillBoss1;
    zb::Ref<zb::Image> avatarBoss1;
    zb::Ref<zb::GameObject> boss1;
    zb::Ref<zb::Text> txtNameBoss2;
    zb::Ref<zb::Image> HP_fillBoss2;
    zb::Ref<zb::Image> avatarBoss2;
    zb::Ref<zb::GameObject> boss2;

    void onSetup(const std::string& nameBoss, const std::string& avatarSprite);
    // Below zero hides the panel; otherwise the bar shows the share left (0 shows it empty).
    void updateUI(float percent);
    // Slot 1 for index 0, slot 2 for any other.
    void init(int index, const std::string& nameBoss, const std::string& avatarSprite);
    // At or below zero hides the slot.
    void setHP(int index, float percent);

    static void restoreInitialValues() { instance_.reset(); }

private:
    static inline zb::Ref<BossInfo> instance_;
};
