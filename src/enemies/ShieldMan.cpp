#include "enemies/ShieldMan.h"

void ShieldMan::wire(const EnemyTemplate& /*t*/) {
    zb::GameObject* shield = findPart("boxSkill");
    if (!shield) return;
    boxSkill = shield->ref();
    // Parts are made hidden, as the hit boxes among them wait for their moment; the shield is worn
    // all along.
    shield->setActive(true);
}
