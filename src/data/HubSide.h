#pragma once
#include "data/ProfileLinks.h"
#include "economy/EconomyLinks.h"

// The hub's side of the links the records reach their neighbours through (in HubLinks.cpp, which
// reads the hub; kept apart so the hub and its links do not include each other).
namespace hubside {
const ProfileLinks& profileLinks();
const EconomyLinks& economyLinks();
// Puts the links out for the records the hub does not make (entries, records made in tests).
void install();
}  // namespace hubside
