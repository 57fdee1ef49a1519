#pragma once
#include <cmath>

#include "data/GameSave.h"
#include "data/HubFixture.h"
#include "enemies/Enemies.h"
#include "hero/Hero.h"
#include "level/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "scenes/FightArena.h"

namespace zbtest {

// A started game with the fight arena built: one hero, one enemy, the level controller and HUD.
// The seed is fixed so critical rolls and bands come out the same on every run.
class FightTest : public HubTest {
protected:
    static constexpr std::uint64_t kSeed = 1234;

    FightArena& arena(const FightArenaOptions& options = {}) {
        engine->random().setSeed(kSeed);
        // Past the first-play fight, so the hero has its real values.
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        arena_ = FightArenaBuilder::build(options);
        engine->step();  // everything starts
        return arena_;
    }
    Hero& hero() { return *arena_.hero; }
    Enemies& enemy() { return *arena_.enemy; }
    GameManager& gm() { return *arena_.gameManager; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step();
    }
    // Whole frames for that much game time at the current time scale.
    void seconds(double s) {
        const double scale = zb::Time::timeScale() > 0.0f ? zb::Time::timeScale() : 1.0f;
        frames(static_cast<int>(std::lround(s * 60.0 / scale)));
    }
    // Steps until the predicate holds, at most `limit` frames; the frames taken, or -1.
    template <class P>
    int until(P predicate, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (predicate()) return i;
            engine->step();
        }
        return predicate() ? limit : -1;
    }
    // Hero and enemy left where they are: the enemy stands still and the hero gets no more hurt.
    void freezeEnemy() { enemy().setEnabled(false); }

    FightArena arena_;
};

}  // namespace zbtest
