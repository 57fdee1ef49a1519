#include "level/BoxGameStart.h"

#include "data/GameConfig.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

void BoxGameStart::onTriggerEnter2D(zb::Collider2D& other) {
    if (!other.compareTag("hero") || gameObject().name != kName) return;
    GameManager* gm = _gameManager.get();
    if (!gm) return;
    switch (GameConfig::numModeGame) {
        case 1:
            gm->startGameBB();
            break;
        case 0:
        case 2:
            gm->startGame();
            break;
        default:
            break;
    }
}
