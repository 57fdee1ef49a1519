/*
 * Fills and hides the boss panels from the names, pictures and health shares that callers pass in.
 * A single boss goes through onSetup and then updateUI; a pair goes through init and then setHP,
 * with the same index in both. Any widget left unset is skipped.
 */
#include "enemies/BossInfo.h"

#include "platform/core/FindInstance.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
void fill(const zb::Ref<zb::Text>& name, const zb::Ref<zb::Image>& bar, const zb::Ref<zb::Image>& portrait,
          const zb::Ref<zb::GameObject>& panel, const std::string& nameBoss, const std::string& avatarSprite) {
    if (auto* t = name.get()) t->setText(nameBoss);
    if (auto* p = portrait.get()) p->sprite = avatarSprite;
    // Starts full, so the panel never opens with the share a previous boss was left with.
    if (auto* b = bar.get()) b->setFillAmount(1.0f);
    if (auto* o = panel.get()) o->setActive(true);
}
}  // namespace

BossInfo* BossInfo::instance() {
    return zb::findInstance(instance_);
}

void BossInfo::onSetup(const std::string& nameBoss, const std::string& avatarSprite) {
    fill(txtName, HP_fill, avatar, boss, nameBoss, avatarSprite);
    // Nothing here shows this panel again, not even when the boss panel is hidden.
    if (auto* m = UI_Map.get()) m->setActive(false);
}

void BossInfo::updateUI(float percent) {
    if (percent < 0.0f) {
        if (auto* o = boss.get()) o->setActive(false);
        return;
    }
    if (auto* b = HP_fill.get()) b->setFillAmount(percent);
}

void BossInfo::init(int index, const std::string& nameBoss, const std::string& avatarSprite) {
    if (index == 0) {
        fill(txtNameBoss1, HP_fillBoss1, avatarBoss1, boss1, nameBoss, avatarSprite);
    } else {
        fill(txtNameBoss2, HP_fillBoss2, avatarBoss2, boss2, nameBoss, avatarSprite);
    }
}

void BossInfo::setHP(int index, float percent) {
    const auto& panel = index == 0 ? boss1 : boss2;
    const auto& bar = index == 0 ? HP_fillBoss1 : HP_fillBoss2;
    // Zero already hides a slot, unlike in updateUI. Calling init for that index brings it back
    // with a full bar.
    if (percent <= 0.0f) {
        if (auto* o = panel.get()) o->setActive(false);
        return;
    }
    if (auto* b = bar.get()) b->setFillAmount(percent);
}
