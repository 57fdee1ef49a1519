#pragma once

namespace zb {
class Canvas;
}
class GameManager;
class GamePausePopup;
class LevelUpPopup;
class SurvivalPopup;

// The layouts of the popups around a level: the pause popup over the fight, the level-up popup over
// a result, and the survival entry popup over the main menu. Each is laid out hidden.
namespace LevelPopups {

// In the level's canvas, wired to the controller.
GamePausePopup& pause(zb::Canvas& canvas, GameManager& gm);
// Above what was built in the canvas before it.
LevelUpPopup& levelUp(zb::Canvas& canvas);
// Over the main menu's 1280 x 720 canvas, with its own loading screen for the level scene.
SurvivalPopup& survival(zb::Canvas& canvas);

}  // namespace LevelPopups
