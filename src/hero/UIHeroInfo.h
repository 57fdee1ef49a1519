#pragma once
#include "platform/core/Component.h"

namespace zb {
class Image;
class Text;
class StateAnimator;
}  // namespace zb

// The fight's hero panel: HP and EXP bars with their percentages, the level, and the hit combo.
class UIHeroInfo : public zb::Component {
public:
    // The one of the loaded scenes, found on first use; never creates one.
    static UIHeroInfo* Instance();

    int HP = 0;  // the hero's maximum HP for the level
    zb::Ref<zb::Image> imgHP;
    zb::Ref<zb::Image> imgEXP;
    zb::Ref<zb::Text> txtHP;
    zb::Ref<zb::Text> txtEXP;
    zb::Ref<zb::Text> txtLevel;
    zb::Ref<zb::Text> txtCombo;
    float HPPercent = 0.0f;
    float EXPPercent = 0.0f;
    zb::Ref<zb::StateAnimator> _comboCount;
    int count = 0;
    int comboMax = 0;

    void updateUIHP(int hp);
    void updateUIEXP();
    // One more hit landed on an enemy.
    void comboCount();
    // The hero was hurt: the next hit starts a new combo. The label keeps the old one until then.
    void comborestart();
    // The HP bar's fill, which the level result reads.
    float getPercent() const;

    static void restoreInitialValues() { instance_.reset(); }

private:
    static inline zb::Ref<UIHeroInfo> instance_;
};
