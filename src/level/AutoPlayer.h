#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class Enemies;
class GameManager;
class Hero;

// Plays the hero through the level controller's commands only, as a player's fingers would: walks
// onto the start box, closes in on the nearest enemy and punches, uses the skills, the pet and the
// transformation when they pay off, picks up what falls and answers the first-play fight's panels.
// It is the in-game "AUTO" toggle, the headless driver and the tests' and benchmarks' player.
class AutoPlayer : public zb::Component {
public:
    zb::Ref<GameManager> gm;
    bool useSkills = true;
    // Skills are used on enemies this close.
    float skillRange = 2.5f;

    void update() override;
    void onDisable() override;

private:
    void steer(int direction);
    void face(int direction);
    void holdAttack(bool on);
    void answerPanels();
    void fight(Hero& hero, GameManager& m, Enemies& target, int nearby);
    bool collect(Hero& hero);
    void useSkillsOn(GameManager& m, int nearby, bool boss, float distance);
    Enemies* nearest(const Hero& hero, const GameManager& m, int& nearby) const;

    int moving_ = 0;
    bool attacking_ = false;
    int answerWait_ = 0;
    int turnCooldown_ = 0;
};
