/*
 * Keeps the number of skills the wallet can raise up to date. awake subscribes to bought levels
 * and to gold, ruby and stat changes; start refreshes the requirement flags and then runs the base
 * start. The handlers lead to setUI, which asks SkillData for the count anew. They capture this,
 * so onDestroy must give back every id taken in awake.
 */
#include "economy/SkillNotifer.h"

#include "data/CounterFather.h"
#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/SkillData.h"

void SkillNotifer::awake() {
    Instance = ref<SkillNotifer>();
    // The count follows the wallet and every level bought, wherever they happen.
    upgradedSub_ = SkillData::onUpgraded.subscribe([this](const std::string&, int) { setUI(); });
    goldSub_ = CounterFather::onChangeGold.subscribe([this] { setUI(); });
    rubySub_ = CounterFather::onChangeRuby.subscribe([this] { setUI(); });
    // A level gained in the menu (a skipped level's experience) may open skills: their flags follow
    // before the count.
    statSub_ = CounterFather::onChangePlayerStat.subscribe([this] {
        DataHolder* hub = DataHolder::Instance();
        // Stat changes that leave the hero level as it was stop here, so the flags are not worked
        // out again for them.
        if (hub && hub->playerData && hub->playerData->level != conditionLevel_) {
            bringConditionsUp();
            setUI();
        }
    });
}

void SkillNotifer::bringConditionsUp() {
    DataHolder* hub = DataHolder::Instance();
    // Without skill data conditionLevel_ keeps its old value, so a later stat change tries again.
    if (!hub || !hub->skillData) return;
    hub->skillData->calCondition();
    if (hub->playerData) conditionLevel_ = hub->playerData->level;
}

void SkillNotifer::start() {
    bringConditionsUp();
    Notifier::start();
}

void SkillNotifer::onDestroy() {
    SkillData::onUpgraded.unsubscribe(upgradedSub_);
    CounterFather::onChangeGold.unsubscribe(goldSub_);
    CounterFather::onChangeRuby.unsubscribe(rubySub_);
    CounterFather::onChangePlayerStat.unsubscribe(statSub_);
}

void SkillNotifer::setUI() {
    DataHolder* hub = DataHolder::Instance();
    counter = hub && hub->skillData ? hub->skillData->countCanUpgrade() : 0;
    showRedNote(counter >= 1);
    if (zb::Text* t = counterTxt.get()) t->setText(std::to_string(counter));
}
