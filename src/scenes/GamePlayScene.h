#pragma once

namespace zb {
class Scene;
}

// The level scene of all three modes: the strip with its doors and start box, the hero, the level
// controller and its commands, the fight HUD, pickups, pause, result and loading covers.
void buildGamePlay(zb::Scene& scene);
