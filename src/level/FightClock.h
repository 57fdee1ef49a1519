#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Text;
}
class GameManager;
class RoundSurvival;

// The clock of the modes without a countdown. A boss battle shows how long the fight has lasted; a
// survival run shows the time survived (the score its record keeps), the round being fought and the
// best run so far. Story levels leave the clock to the level timer.
class FightClock : public zb::Component {
public:
    zb::Ref<GameManager> _gameManager;
    zb::Ref<zb::Text> txtTime;
    // Survival only: "ROUND 3   BEST 4: 10".
    zb::Ref<zb::GameObject> survivalInfo;
    zb::Ref<zb::Text> txtRound;
    zb::Ref<RoundSurvival> roundBanner;

    void start() override;
    void update() override;

    int secondsShown() const { return shown_; }

private:
    double bossSeconds_ = 0.0;
    int shown_ = -1;
    int round_ = -1;
};
