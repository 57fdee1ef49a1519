/*
 * Attaches a command player or an auto player to a level's manager and points it back at that
 * manager.
 */
#include "app/LevelTakeOver.h"

#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"

void takeOverLevel(GameManager& gm, const std::shared_ptr<CommandReplay::Script>& replay) {
    if (replay) {
        auto& player = gm.gameObject().addComponent<CommandReplay>();
        player.gm = gm.ref<GameManager>();
        player.script = replay;
        return;
    }
    // An auto player already on the level is reused, not doubled.
    AutoPlayer* bot = gm.getComponent<AutoPlayer>();
    if (!bot) {
        bot = &gm.gameObject().addComponent<AutoPlayer>();
        bot->gm = gm.ref<GameManager>();
    }
    bot->setEnabled(true);
}
