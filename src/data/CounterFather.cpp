/*
 * Finds the current hub, and on a reset empties its static events and forgets the instance,
 * leaving no old listeners.
 */
#include "data/CounterFather.h"

#include "platform/core/FindInstance.h"

CounterFather* CounterFather::Instance() { return zb::findInstance(instance_); }

void CounterFather::restoreInitialValues() {
    onChangeGold.clear();
    onChangeRuby.clear();
    onChangeEnergy.clear();
    onChangeSkip.clear();
    onChangePlayerStat.clear();
    onChangePlayerName.clear();
    instance_.reset();
}
