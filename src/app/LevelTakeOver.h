#pragma once
#include <memory>

#include "level/CommandReplay.h"

class GameManager;

// Who plays a level scene the headless runs drive: the recorded commands when there is a script,
// else the level's auto player switched on, as the AUTO button does. Called once per new level scene
// (the first-play fight restarts as the real level).
void takeOverLevel(GameManager& gm, const std::shared_ptr<CommandReplay::Script>& replay);
