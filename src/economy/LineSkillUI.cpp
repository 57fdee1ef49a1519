/*
 * Switches the two line objects in opposition, so one is hidden whenever the other shows.
 */
#include "economy/LineSkillUI.h"

void LineSkillUI::set(bool lit) {
    if (zb::GameObject* l = light.get()) l->setActive(lit);
    if (zb::GameObject* d = dark.get()) d->setActive(!lit);
}

bool LineSkillUI::isLit() const {
    const zb::GameObject* l = light.get();
    return l && l->activeSelf();
}
