/*
 * Starts the current mode's next wave when a collider tagged hero enters, provided this object
 * bears the name kName.
 */
#include "level/BoxGameStart.h"

#include "level/GameManager.h"
#include "level/GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

void BoxGameStart::onTriggerEnter2D(zb::Collider2D& other) {
    if (!other.compareTag("hero") || gameObject().name != kName) return;
    GameManager* gm = _gameManager.get();
    if (!gm) return;
    GameMode::current().startWave(*gm);
}
