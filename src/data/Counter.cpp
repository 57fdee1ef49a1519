/*
 * Draws one value of the current hero's profile into the text or image beside it. While enabled,
 * the component listens to the six static events of CounterFather; each handler fetches the
 * profile anew and writes only if the object's name is the one it serves. Handlers therefore run
 * on every counter, and a name that none of them knows leaves the widget as it is.
 */
#include "data/Counter.h"

#include <string>

#include "data/CounterFather.h"
#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Looked up on each call and not cached, so a counter follows the hub when it switches heroes;
// null while there is no hub.
PlayerData* profile() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->playerData.get() : nullptr;
}
}  // namespace

bool Counter::is(const char* name) const { return gameObject().name == name; }

void Counter::awake() {
    text_ = gameObject().getComponent<zb::Text>();
    image_ = gameObject().getComponent<zb::Image>();
}

void Counter::onEnable() {
    // The callbacks hold a bare `this`, so onDisable() must remove each one, by the id kept in the
    // same slot.
    subs_[0] = CounterFather::onChangeGold.subscribe([this] { onGold(); });
    subs_[1] = CounterFather::onChangeRuby.subscribe([this] { onRuby(); });
    subs_[2] = CounterFather::onChangeEnergy.subscribe([this] { onEnergy(); });
    subs_[3] = CounterFather::onChangeSkip.subscribe([this] { onSkip(); });
    subs_[4] = CounterFather::onChangePlayerStat.subscribe([this] { onPlayerStat(); });
    subs_[5] = CounterFather::onChangePlayerName.subscribe([this] { onPlayerName(); });
}

void Counter::onDisable() {
    CounterFather::onChangeGold.unsubscribe(subs_[0]);
    CounterFather::onChangeRuby.unsubscribe(subs_[1]);
    CounterFather::onChangeEnergy.unsubscribe(subs_[2]);
    CounterFather::onChangeSkip.unsubscribe(subs_[3]);
    CounterFather::onChangePlayerStat.unsubscribe(subs_[4]);
    CounterFather::onChangePlayerName.unsubscribe(subs_[5]);
}

void Counter::start() {
    // Events report only later changes, so the first values are drawn here.
    onGold();
    onRuby();
    onSkip();
    onPlayerStat();
    onEnergy();
    onPlayerName();
}

void Counter::onGold() {
    PlayerData* p = profile();
    if (p && text_ && is("Gold")) text_->setText(p->getGoldString());
}

void Counter::onRuby() {
    PlayerData* p = profile();
    if (p && text_ && is("Ruby")) text_->setText(p->getRubyString());
}

void Counter::onEnergy() {
    PlayerData* p = profile();
    if (p && text_ && is("Energy")) text_->setText(std::to_string(p->energy));
}

void Counter::onSkip() {
    PlayerData* p = profile();
    if (p && text_ && is("Skip")) text_->setText(std::to_string(p->skip));
}

void Counter::onPlayerStat() {
    PlayerData* p = profile();
    if (!p) return;
    if (text_) {
        if (is("hp")) text_->setText(std::to_string(p->hp));
        if (is("atk")) text_->setText(std::to_string(p->atk));
        if (is("def")) text_->setText(std::to_string(p->def));
        if (is("Exp")) text_->setText(std::to_string(p->getExpPercent()) + "%");
    }
    if (image_ && is("ExpSlider")) image_->setFillAmount(p->getExpFloat());
    // The name line also shows the level, which can change along with the stats.
    onPlayerName();
}

void Counter::onPlayerName() {
    PlayerData* p = profile();
    // Levels count from 0 in the profile: level 4 is shown as "Lv:5".
    if (p && text_ && is("nameinbg")) text_->setText("Lv:" + std::to_string(p->level + 1) + " " + p->name);
}
