#pragma once

namespace zb {
class SceneManager;
}

// Registers the builders of "SelectCharacter", "MainMenu" (and "GamePlay" once it exists).
void registerGameScenes(zb::SceneManager& scenes);
