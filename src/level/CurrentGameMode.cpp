// Which rules object the mode number stands for, kept apart from GameMode.h so the modes and their
// interface do not include each other.
#include "level/GameMode.h"

#include "data/GameConfig.h"
#include "level/BossBattleMode.h"
#include "level/StoryMode.h"
#include "level/SurvivalMode.h"

const GameMode& GameMode::current() {
    static const StoryMode story;
    static const BossBattleMode boss;
    static const SurvivalMode survival;
    switch (GameConfig::numModeGame) {
        case 1:
            return boss;
        case 2:
            return survival;
        default:
            return story;
    }
}
