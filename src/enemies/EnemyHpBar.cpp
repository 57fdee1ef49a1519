#include "enemies/EnemyHpBar.h"

#include <algorithm>

#include "enemies/Enemies.h"
#include "platform/core/GameObject.h"
#include "platform/core/MeshRenderer.h"

void EnemyHpBar::refresh() {
    const Enemies* e = owner.get();
    // HP_before is the full HP the enemy started this life with; a pooled enemy gets it again when
    // it comes back, so a reused enemy starts with no bar.
    const bool hurt = e && !e->isBoss && !e->isDie && e->HP_before > 0 && e->HP < e->HP_before;
    fill = hurt ? std::clamp(static_cast<float>(e->HP) / static_cast<float>(e->HP_before), 0.0f, 1.0f) : 1.0f;
    shown = hurt;
    if (auto* art = getComponent<zb::MeshRenderer>(); art && art->enabled() != shown) art->setEnabled(shown);
}
