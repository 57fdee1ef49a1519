/*
 * Turns the running mode's clock into screen text. start() shows or hides the survival panel and
 * writes a zero time; update() then takes the seconds from its own sum in a boss battle or from
 * GameResult in survival, and rewrites a text only when its value changes.
 */
#include "level/FightClock.h"

#include "data/GameSave.h"
#include "level/GameManager.h"
#include "level/GameMode.h"
#include "level/GameResult.h"
#include "level/RoundSurvival.h"
#include "level/Timer.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void FightClock::start() {
    const GameMode::Clock clock = GameMode::current().clock();
    if (auto* o = survivalInfo.get()) o->setActive(clock == GameMode::Clock::Survived);
    if (clock != GameMode::Clock::Countdown) {
        if (auto* t = txtTime.get()) t->setText(Timer::clockText(0));
    }
}

void FightClock::update() {
    int seconds = 0;
    switch (GameMode::current().clock()) {
        case GameMode::Clock::Elapsed: {
            // From the moment the hero opens the arena until the fight is decided.
            if (GameManager::numGame >= 1 && !GameSave::endGame && !GameSave::gamePasue) {
                // Summed as a double so that fractions of a second carry over between frames; only
                // the displayed value is cut to whole seconds.
                bossSeconds_ += zb::Time::deltaTime();
            }
            seconds = static_cast<int>(bossSeconds_);
            break;
        }
        case GameMode::Clock::Survived: {
            const GameResult* result = GameResult::ins.get();
            seconds = result ? result->survivalTimeCount : 0;
            const RoundSurvival* banner = roundBanner.get();
            const int round = banner && banner->shown > 0 ? banner->shown : 1;
            // round_ starts at -1, so the first frame writes the line too. The best time is read
            // from the save only when the round changes.
            if (round != round_) {
                round_ = round;
                const int best = GameSave::getPrefsInt(GameResult::kSurvivalKey);
                if (auto* t = txtRound.get()) {
                    t->setText("ROUND " + std::to_string(round) + "   BEST " + Timer::clockText(best));
                }
            }
            break;
        }
        case GameMode::Clock::Countdown:
            return;
    }
    if (seconds == shown_) return;
    shown_ = seconds;
    if (auto* t = txtTime.get()) t->setText(Timer::clockText(seconds));
}
