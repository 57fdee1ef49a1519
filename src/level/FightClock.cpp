#include "level/FightClock.h"

#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/RoundSurvival.h"
#include "level/Timer.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void FightClock::start() {
    const bool survival = GameConfig::numModeGame == 2;
    if (auto* o = survivalInfo.get()) o->setActive(survival);
    if (GameConfig::numModeGame != 0) {
        if (auto* t = txtTime.get()) t->setText(Timer::clockText(0));
    }
}

void FightClock::update() {
    int seconds = 0;
    switch (GameConfig::numModeGame) {
        case 1: {
            // From the moment the hero opens the arena until the fight is decided.
            if (GameManager::numGame >= 1 && !GameSave::endGame && !GameSave::gamePasue) {
                bossSeconds_ += zb::Time::deltaTime();
            }
            seconds = static_cast<int>(bossSeconds_);
            break;
        }
        case 2: {
            const GameResult* result = GameResult::ins.get();
            seconds = result ? result->survivalTimeCount : 0;
            const RoundSurvival* banner = roundBanner.get();
            const int round = banner && banner->shown > 0 ? banner->shown : 1;
            if (round != round_) {
                round_ = round;
                const int best = GameSave::getPrefsInt(GameResult::kSurvivalKey);
                if (auto* t = txtRound.get()) {
                    t->setText("ROUND " + std::to_string(round) + "   BEST " + Timer::clockText(best));
                }
            }
            break;
        }
        default:
            return;
    }
    if (seconds == shown_) return;
    shown_ = seconds;
    if (auto* t = txtTime.get()) t->setText(Timer::clockText(seconds));
}
