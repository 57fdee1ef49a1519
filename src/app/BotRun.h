#pragma once
#include "app/AppOptions.h"

// The headless auto player: picks the hero, sets the selection, pays and plays each level as a
// player would and prints one JSON line per finished level. 0 when every run finished, 3 when a
// start was refused.
int runBot(const AppOptions& options);
