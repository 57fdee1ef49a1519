#pragma once
#include "app/AppOptions.h"

// zorvik --headless --campaign DAYS: the campaign on the data directory, a JSON line per day and a
// summary on stdout, with --campaign-plot its picture and with --record its record. 0 when every
// day was played, 1 when the game stopped answering, 2 for a bad option or an unwritable file.
int runCampaign(const AppOptions& options);

// Plays a recorded campaign again (--replay FILE of a campaign record) with the recorded commands in
// the auto player's place: the same lines and the same save when started on a copy of the data
// directory the recording started on. 2, with the save untouched, for a bad file; 1 when the run
// went out of step with it.
int runCampaignReplay(const AppOptions& options);
