#pragma once
#include "platform/core/Component.h"

class Enemies;

// The small bar over a hurt enemy. It shows once the enemy has taken damage and hides at full HP,
// on death and for bosses (their big panel shows their HP). It only keeps the share of HP left and
// whether it shows, refreshed after each frame's hits; the world renderer draws it from that.
class EnemyHpBar : public zb::Component {
public:
    zb::Ref<Enemies> owner;
    float fill = 1.0f;  // HP left over the enemy's full HP, 0..1
    bool shown = false;

    void lateUpdate() override { refresh(); }
    // Reads the owner's HP now and switches the bar's drawing on or off to match.
    void refresh();
};
