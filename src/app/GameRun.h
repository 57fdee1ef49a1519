#pragma once
#include "app/AppOptions.h"

// Starts the engine on the options' data directory, loads the hero choice and runs. Returns the
// process exit code.
int runGame(const AppOptions& options);
