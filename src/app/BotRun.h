#pragma once
#include "app/AppOptions.h"

// The headless auto player: picks the hero, sets the selection, pays and plays each level as a
// player would and prints one JSON line per finished level. 0 when every run finished, 3 when a
// start was refused.
// With --record FILE the run's seed, clock start, selection and every command the level received
// are written to FILE when it ends.
int runBot(const AppOptions& options);

// Plays a file written by --record again, headless and with no auto player, and ends in the same
// lines and the same save when started on a copy of the data directory the recording started on.
// 2, with the save untouched, when the file is missing, unreadable, malformed or of another version;
// 1 when the run went out of step with the file.
int runReplay(const AppOptions& options);
