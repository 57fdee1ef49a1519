#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"

namespace zb {
class Image;
class Text;
}  // namespace zb
class LineSkillUI;
class SkillDefine;
class SkillTreeManager;
struct SkillSave;

// One skill on the tree: its icon (greyed with a lock until the hero reaches the skill's level), its
// level, a red mark when the next level is affordable, and the links to the skills it leads to.
class SkillSlotUI : public zb::Component {
public:
    static constexpr zb::Color kLockedTint = zb::Color::rgba(0.3f, 0.3f, 0.3f, 1.0f);

    std::string code;
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::GameObject> lockImg;
    zb::Ref<zb::Text> levelTxt;
    zb::Ref<zb::GameObject> redBadge;
    std::vector<zb::Ref<LineSkillUI>> lines;

    // Joins the screen and draws itself when the current hero owns this skill.
    void init(SkillTreeManager& manager);
    void setUI();
    // Shows this skill in the screen's detail panel.
    void onClick();

    // The current hero's progress on this skill, or none.
    SkillSave* entry() const;

    // The slot's red mark: the next level is covered in gold and in ruby at once. A currency with no
    // price for that level does not stand in the way, but one of them must have a price.
    static bool canAffordBoth(const SkillSave& s, const SkillDefine& define, int gold, int ruby);

private:
    zb::Ref<SkillTreeManager> manager_;
};
