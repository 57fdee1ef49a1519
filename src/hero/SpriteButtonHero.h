#pragma once
#include <string>

#include "platform/core/Component.h"

// A menu button picture that follows the chosen hero.
class SpriteButtonHero : public zb::Component {
public:
    std::string brakkon;
    std::string princessDark;

    void onEnable() override { refresh(); }
    void start() override { refresh(); }
    void refresh();
};
