#pragma once

namespace zb {
class Canvas;
}
class GameManager;
class GameResult;

// The layout of a level's result screen: victory and defeat groups, the level's figures, the reward
// list with its arrows, the ways out, the star rules and the opening with its sounds.
namespace ResultScreen {

// Laid out hidden in a canvas; the controller is linked when given (none in the main menu). The
// special gift that `giftGroup` opens is the scene builder's to add.
GameResult& build(zb::Canvas& canvas, GameManager* gameManager = nullptr);

}  // namespace ResultScreen
