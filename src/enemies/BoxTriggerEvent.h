#pragma once
#include "platform/core/Component.h"

class Enemies;

// On an enemy's attack box: touching the hero hurts it, and a skill box also pushes it back.
class BoxTriggerEvent : public zb::Component {
public:
    zb::Ref<Enemies> parrent;
    bool is_Skill = false;

    void onTriggerEnter2D(zb::Collider2D& other) override;
};
