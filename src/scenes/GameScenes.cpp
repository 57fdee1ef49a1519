/*
 * Ties each scene name to the function that fills that scene, so the scene manager can build it on
 * request.
 */
#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SelectCharacterScene.h"

void registerGameScenes(zb::SceneManager& scenes) {
    scenes.registerScene("SelectCharacter", buildSelectCharacter);
    scenes.registerScene("MainMenu", buildMainMenu);
    scenes.registerScene("GamePlay", buildGamePlay);
}
