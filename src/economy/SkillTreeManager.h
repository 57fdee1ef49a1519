#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Image;
class Text;
}  // namespace zb
class SkillSlotUI;
struct SkillSave;

// The skill tree screen: a slot per skill of the current hero, the detail panel of the skill picked
// and its two buy buttons (gold, ruby), with a panel of its own when the wallet falls short.
class SkillTreeManager : public zb::Component {
public:
    static constexpr int kPayGold = 0;
    static constexpr int kPayRuby = 1;
    static constexpr int kLevelNodes = 10;
    static constexpr const char* kRestoreHp = "RESTORE-HP";

    // Whether a menu tour is running: a short gold message then replaces the not-enough-gold panel,
    // so the tour's pointer is not hidden behind it. Set by the tour; nothing runs one without it.
    static inline std::function<bool()> isTutorialing;

    // Objects that belong to one hero's tree only; the other hero's are hidden.
    std::vector<zb::Ref<zb::GameObject>> brakkonSlotSet;
    std::vector<zb::Ref<zb::GameObject>> princessDarkSlotSet;
    std::vector<zb::Ref<SkillSlotUI>> slots;

    zb::Ref<zb::GameObject> restoreBtn;
    zb::Ref<zb::GameObject> previewGroup;
    zb::Ref<zb::Image> previewIcon;
    zb::Ref<zb::Text> nameTxt;
    zb::Ref<zb::Text> levelTxt;
    zb::Ref<zb::Text> desTxt;
    zb::Ref<zb::Text> goldTxt;
    zb::Ref<zb::Text> rubyTxt;
    zb::Ref<zb::Text> requireTxt;
    zb::Ref<zb::Button> goldBtn;
    zb::Ref<zb::Button> rubyBtn;
    // Mark i is lit for every level bought above i.
    std::vector<zb::Ref<zb::GameObject>> levelNodes;
    zb::Ref<zb::GameObject> notEnoughGold;
    zb::Ref<zb::GameObject> notEnoughRuby;

    // The currency of the last purchase asked for.
    int type = kPayGold;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Redraws every slot and the skill shown.
    void setUI();
    // Shows a skill in the detail panel and makes it the one the buy buttons upgrade.
    void onClick(const SkillSave& skillSave);
    // The buy buttons: 0 pays gold, 1 ruby.
    void callUpgardeSkill(int payType);
    void setSkillNode(int level);

    // The skill shown, or none before one was picked.
    SkillSave* currentSkill() const;

    static void restoreInitialValues() { isTutorialing = nullptr; }

private:
    void showRefusal(const std::string& code);
    std::string current_;
    zb::Event<const std::string&, int>::Id upgradedSub_ = 0;
    zb::Event<>::Id goldSub_ = 0;
    zb::Event<>::Id rubySub_ = 0;
};
