#include "data/CounterFather.h"

#include "platform/core/Engine.h"

CounterFather* CounterFather::Instance() {
    if (auto* c = instance_.get()) return c;
    if (!zb::Engine::exists()) return nullptr;
    if (auto* found = zb::Engine::current().scenes().findObjectOfType<CounterFather>(true)) {
        instance_ = found->ref<CounterFather>();
        return found;
    }
    return nullptr;
}

void CounterFather::restoreInitialValues() {
    onChangeGold.clear();
    onChangeRuby.clear();
    onChangeEnergy.clear();
    onChangeSkip.clear();
    onChangePlayerStat.clear();
    onChangePlayerName.clear();
    instance_.reset();
}
