#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

// One row of the developers' enemy list: the enemy's name and level, then its attack, defence and HP.
class EnemyInfo : public zb::Component {
public:
    static constexpr float kRowHeight = 44.0f;

    zb::Ref<zb::Text> txtName;
    zb::Ref<zb::Text> txtAtt;
    zb::Ref<zb::Text> txtDef;
    zb::Ref<zb::Text> txtHP;

    // Levels count from 0 in the game and from 1 on screen.
    void onShow(const std::string& name, int level, int att, int def, int hp);

    // A row of `width` with its four texts, for a column that places it.
    static EnemyInfo& build(zb::UiParent parent, const std::string& name, float width);
};
