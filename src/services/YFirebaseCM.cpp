/*
 * Keeps one instance across scene loads and removes later copies.
 */
#include "services/YFirebaseCM.h"

#include "services/SingleInstance.h"

void YFirebaseCM::awake() { claimSingleInstance(*this, ins); }
