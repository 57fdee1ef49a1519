#pragma once

namespace zb {
class Scene;
}

// The meta game's home: the wallet and hero counters, the hero, the name entry and the settings.
void buildMainMenu(zb::Scene& scene);
