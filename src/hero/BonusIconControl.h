#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The row of active-bonus icons. Other parts of the fight show the icons of the bonuses they grant.
class BonusIconControl : public zb::Component {
public:
    // The one of the loaded scenes, found on first use; never creates one.
    static BonusIconControl* Instance();

    zb::Ref<zb::GameObject> exp;
    zb::Ref<zb::GameObject> speedDown;
    zb::Ref<zb::GameObject> hp;
    zb::Ref<zb::GameObject> def;
    zb::Ref<zb::GameObject> att;
    zb::Ref<zb::GameObject> speedUp;
    zb::Ref<zb::GameObject> coin;
    zb::Ref<zb::GameObject> timeUp;
    zb::Ref<zb::GameObject> toxic;
    zb::Ref<zb::GameObject> mar;

    // The stat-boost video raises attack, defence and HP for the whole level.
    void start() override;

    static void show(const zb::Ref<zb::GameObject>& icon, bool visible = true);

    static void restoreInitialValues() { instance_.reset(); }

private:
    static inline zb::Ref<BonusIconControl> instance_;
};
