#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The link drawn from a skill slot to one of the skills it leads to: a dark line, and a light one
// that replaces it once the way to that skill is open.
class LineSkillUI : public zb::Component {
public:
    std::string nextSkill;
    zb::Ref<zb::GameObject> dark;
    zb::Ref<zb::GameObject> light;

    void show() { set(true); }
    void hide() { set(false); }
    bool isLit() const;

private:
    void set(bool lit);
};
