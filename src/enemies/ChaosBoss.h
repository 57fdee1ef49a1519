#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A boss that decides, once per approach, whether to walk in or strike from where it stands.
class ChaosBoss : public Enemies {
public:
    std::shared_ptr<const zb::AudioClip> audioSkill;
    int rdSkill = 0;

    // Closer than this (and out of its band) it makes up its mind; farther away it just walks in.
    static constexpr float kDecisionRange = 7.0f;
    static constexpr int kStateStriking = 2;  // struck from where it stood

    void control() override;
    void skill() override;
    void update() override;
    void wire(const EnemyTemplate& t) override;

protected:
    void think() override;

private:
    // The band step: open with an attack or, one time in five, the skill; then attack on the timer.
    void bandStep();
    void attackOnTimer();
    // A hit threw it so far that the hero cannot walk into its band in this stretch of the arena.
    bool outOfHeroReach() const;
};
