/*
 * Draws one node of the skill tree from the current hero's record. SkillTreeManager calls init
 * when the screen opens and setUI when a level is bought or the wallet changes; a click hands the
 * record back to the manager, which shows it in the detail panel. The record is looked up by code
 * at each use and no pointer to it is kept.
 */
#include "economy/SkillSlotUI.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/LineSkillUI.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "economy/SkillSave.h"
#include "economy/SkillTreeManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SkillSlotUI::init(SkillTreeManager& manager) {
    manager_ = manager.ref<SkillTreeManager>();
    // A hero without this skill leaves the slot undrawn.
    if (entry()) setUI();
}

SkillSave* SkillSlotUI::entry() const {
    DataHolder* hub = DataHolder::Instance();
    return hub && hub->skillData ? hub->skillData->getASkill(code) : nullptr;
}

bool SkillSlotUI::canAffordBoth(const SkillSave& s, const SkillDefine& define, int gold, int ruby) {
    if (s.isMaxLevel()) return false;
    const int goldPrice = s.nextGoldPrice(define);
    const int rubyPrice = s.nextRubyPrice(define);
    if (goldPrice < 0 && rubyPrice < 0) return false;
    // With prices of 100 gold and 5 ruby, a wallet of 100 and 4 gives false. With 100 gold and a
    // ruby price of -1, the ruby balance does not matter.
    return (goldPrice < 0 || gold >= goldPrice) && (rubyPrice < 0 || ruby >= rubyPrice);
}

void SkillSlotUI::setUI() {
    SkillSave* s = entry();
    DataHolder* hub = DataHolder::Instance();
    // hub needs no null test here, because entry() returns a record only when the hub exists.
    if (!s || !hub->skillDefine || !hub->playerData) return;
    const bool open = s->canUpgrade();
    if (zb::Image* i = icon.get()) i->color = open ? zb::Color::white() : kLockedTint;
    if (zb::GameObject* l = lockImg.get()) l->setActive(!open);
    if (zb::Text* t = levelTxt.get()) {
        // The requirement is printed one higher than stored: levelReq 4 reads "Lv:5", the same
        // shift as in the detail panel.
        t->setText(open ? s->getLevelString() : "Lv:" + std::to_string(s->levelReq + 1));
    }
    const bool badge =
        open && canAffordBoth(*s, *hub->skillDefine, hub->playerData->gold, hub->playerData->ruby);
    if (zb::GameObject* b = redBadge.get()) b->setActive(badge);
    // A link lights once this skill is bought and the skill it leads to is open to the hero.
    for (auto& ref : lines) {
        LineSkillUI* line = ref.get();
        if (!line) continue;
        const SkillSave* next = hub->skillData->getASkill(line->nextSkill);
        if (open && s->level >= 1 && next && next->canUpgrade()) {
            line->show();
        } else {
            line->hide();
        }
    }
}

void SkillSlotUI::onClick() {
    SkillTreeManager* m = manager_.get();
    SkillSave* s = entry();
    if (m && s) m->onClick(*s);
}
