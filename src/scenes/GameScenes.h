#pragma once

namespace zb {
class SceneManager;
}

// Registers the builders of "SelectCharacter", "MainMenu" and "GamePlay".
void registerGameScenes(zb::SceneManager& scenes);
