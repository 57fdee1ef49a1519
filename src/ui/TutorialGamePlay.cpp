/*
 * Steps the player through panels 0 to 7. Each touch advances count, and showStep then plays the
 * panel's state, sets its text and raises the controls it talks about. After the last panel, or on
 * skip, ready lowers the controls, hides the panel and starts the countdown, once the popup
 * confirms or at once if there is no popup. raised_ remembers what the current step lifted, so the
 * next step or ready can put it back.
 */
#include "ui/TutorialGamePlay.h"

#include "level/PlayerCommands.h"
#include "level/Timer.h"
#include "platform/anim/StateAnimator.h"
#include "platform/ui/SortingOverride.h"
#include "platform/ui/Text.h"
#include "ui/NotificationPopup.h"

const std::vector<std::string>& TutorialGamePlay::texts() {
    static const std::vector<std::string> all = {
        "Firstly  I will guide you how to fight agaiast.",
        "You can use it to move, just drag left or right.",
        "The attack button to hit the enemy.",
        "The jump button to attack the enemy on air.",
        "These skills buttons with powerful attacks.",
        "You can summon the dragon to support.",
        "The special skill, It make you increase: 30% attack, 30% defense within 15 minutes.",
        "Let's go ahead to defeat all enemy.",
    };
    return all;
}

void TutorialGamePlay::start() {
    count = 0;
    showStep(0);
    if (auto* h = handGamePlay.get()) h->setActive(false);
}

// Steps 0 and 7 raise nothing. An unassigned control goes into the list as null, which is why the
// loops over raised_ test each pointer.
std::vector<zb::SortingOverride*> TutorialGamePlay::raisedBy(int step) const {
    switch (step) {
        case 1: return {joystick.get()};
        case 2: return {btnAtt.get()};
        case 3: return {btnJump.get()};
        case 4: return {btnSkill1.get(), btnSkill2.get(), btnSkill3.get()};
        case 5: return {btnDragon.get()};
        case 6: return {AWK.get()};
        default: return {};
    }
}

// The step must lie in 0 to kLastStep, as it indexes both the state names and the texts unchecked.
void TutorialGamePlay::showStep(int step) {
    static const char* kStates[kLastStep + 1] = {"tutorialGP", "ttgp1", "ttgp2", "ttgp3",
                                                 "ttgp4",      "ttgp5", "ttgp6", "ttgp7"};
    if (auto* a = _animator.get()) a->play(kStates[step]);
    if (auto* t = txtContent.get()) t->setText(texts()[static_cast<std::size_t>(step)]);
    // The old controls are lowered before raised_ is overwritten; otherwise they would stay on top
    // for good.
    for (auto* s : raised_) {
        if (s) s->order = 0;
    }
    raised_ = raisedBy(step);
    for (auto* s : raised_) {
        if (s) s->order = kRaised;
    }
}

void TutorialGamePlay::touchToContinue() {
    const PlayerCommands::Note note("touchToContinue");
    count += 1;
    // The touch on panel 7 makes count 8 and asks to begin. count is not wound back, so a further
    // touch asks again.
    if (count > kLastStep) {
        skip();
        return;
    }
    showStep(count);
}

void TutorialGamePlay::skip() {
    // The popup may answer much later, so the callback holds a ref and does nothing if the
    // component is gone by then.
    const auto self = ref<TutorialGamePlay>();
    const auto go = [self] {
        if (auto* t = self.get()) t->ready();
    };
    if (NotificationPopup* popup = NotificationPopup::instance.get()) {
        popup->onShow("Are you ready?", go);
    } else {
        go();
    }
}

void TutorialGamePlay::ready() {
    for (auto* s : raised_) {
        if (s) s->order = 0;
    }
    raised_.clear();
    if (auto* p = panel.get()) p->setActive(false);
    if (auto* h = handGamePlay.get()) h->setActive(true);
    if (Timer* t = Timer::ins.get()) t->startTimeCountDown();
}
