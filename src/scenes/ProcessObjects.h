#pragma once

// The objects that live for the whole run (the data hub and the service facades). The first scene
// makes them; they mark themselves to survive loads, and later copies remove themselves.
void ensureProcessObjects();
