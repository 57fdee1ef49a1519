/*
 * Runs the skill tree screen. onEnable refreshes the requirement flags, draws the slots and the
 * skill last picked, and subscribes to purchases and wallet changes; onDisable drops those
 * subscriptions. onClick fills the detail panel and keeps the skill's code in current_, from which
 * callUpgardeSkill learns what to buy. setUI redraws the panel through onClick, so onClick must
 * not call setUI or the two would recurse.
 */
#include "economy/SkillTreeManager.h"

#include "data/CounterFather.h"
#include "data/DataHolder.h"
#include "data/GameError.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "economy/SkillSave.h"
#include "economy/SkillSlotUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GiftPopup.h"
#include "ui/SoundManager.h"

namespace {

void setShown(const zb::Ref<zb::GameObject>& o, bool shown) {
    if (zb::GameObject* g = o.get()) g->setActive(shown);
}

void setShown(const zb::Ref<zb::Button>& b, bool shown) {
    if (zb::Button* btn = b.get()) btn->gameObject().setActive(shown);
}

void setText(const zb::Ref<zb::Text>& t, const std::string& value) {
    if (zb::Text* text = t.get()) text->setText(value);
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty: it would match at every position and the loop would not
    // end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A price the wallet cannot cover yet: the button stays pressable (pressing it tells the player
// what is missing) but is drawn faded.
void drawAffordable(const zb::Ref<zb::Button>& b, const zb::Ref<zb::Text>& price, bool affordable) {
    // Both cases set an alpha, so a button faded to 0.6 comes back to 1.0 once the price is
    // covered.
    const float alpha = affordable ? 1.0f : 0.6f;
    if (zb::Button* btn = b.get()) {
        if (auto* img = btn->getComponent<zb::Image>()) img->color = img->color.withAlpha(alpha);
    }
    if (zb::Text* t = price.get()) t->color = t->color.withAlpha(alpha);
}

}  // namespace

// numHero 1 hides brakkonSlotSet and 0 hides princessDarkSlotSet; another value leaves both sets
// as they are.
void SkillTreeManager::awake() {
    // The menu is built again after every hero choice, so the tree of the other hero stays hidden.
    if (GameSave::numHero == 1) {
        for (auto& o : brakkonSlotSet) setShown(o, false);
    } else if (GameSave::numHero == 0) {
        for (auto& o : princessDarkSlotSet) setShown(o, false);
    }
}

void SkillTreeManager::onEnable() {
    setShown(restoreBtn, false);
    DataHolder* hub = DataHolder::Instance();
    // The hero may have levelled up in a fight since the tree was last open.
    if (hub && hub->skillData) hub->skillData->calCondition();
    // The slots come after calCondition, since init draws each one and the drawing reads the flags
    // for lock, badge and links.
    for (auto& ref : slots) {
        if (SkillSlotUI* slot = ref.get()) slot->init(*this);
    }
    // current_ is not cleared when the screen closes, so the skill picked earlier is shown again
    // with its present level and prices.
    if (SkillSave* s = currentSkill()) onClick(*s);

    // Prices are redrawn while the wallet changes under the open screen (a gift, a purchase).
    upgradedSub_ = SkillData::onUpgraded.subscribe([this](const std::string&, int) { setUI(); });
    goldSub_ = CounterFather::onChangeGold.subscribe([this] { setUI(); });
    rubySub_ = CounterFather::onChangeRuby.subscribe([this] { setUI(); });
}

void SkillTreeManager::onDisable() {
    // Pairs with onEnable: without this each reopening would add another set of handlers, and a
    // closed screen would go on redrawing.
    SkillData::onUpgraded.unsubscribe(upgradedSub_);
    CounterFather::onChangeGold.unsubscribe(goldSub_);
    CounterFather::onChangeRuby.unsubscribe(rubySub_);
}

SkillSave* SkillTreeManager::currentSkill() const {
    // Keeping the code and not a pointer means the record is found anew in the hub's skill data at
    // each use.
    if (current_.empty()) return nullptr;
    DataHolder* hub = DataHolder::Instance();
    return hub && hub->skillData ? hub->skillData->getASkill(current_) : nullptr;
}

void SkillTreeManager::setUI() {
    for (auto& ref : slots) {
        if (SkillSlotUI* slot = ref.get()) slot->setUI();
    }
    if (SkillSave* s = currentSkill()) onClick(*s);
}

void SkillTreeManager::onClick(const SkillSave& skillSave) {
    DataHolder* hub = DataHolder::Instance();
    // Nothing is touched until the definition is found, so a code without one leaves the previous
    // skill shown and selected.
    if (!hub || !hub->skillDefine) return;
    const Skill* skill = hub->skillDefine->getSkill(skillSave.code);
    if (!skill) return;
    setShown(previewGroup, true);
    current_ = skillSave.code;

    if (zb::Image* i = previewIcon.get()) i->sprite = skill->icon;
    setText(nameTxt, skill->name);
    setText(levelTxt, skillSave.getLevelString());
    std::string des = skill->des + "\n" + skill->getDetailSkill(skillSave.level);
    // Its value is an amount of HP, not a percentage.
    if (skillSave.code == kRestoreHp) des = replaceAll(des, "%", " Point");
    const int goldPrice = skill->getGoldNextLevel(skillSave.level);
    const int rubyPrice = skill->getRubyNextLevel(skillSave.level);
    setText(goldTxt, std::to_string(goldPrice));
    setText(rubyTxt, std::to_string(rubyPrice));
    // Only active skills have a cooldown line. It is added after the percent sign was swapped, so
    // the swap cannot reach it.
    if (const SkillActive* active = hub->skillDefine->getActive(skillSave.code)) {
        des += "\n" + active->getCoolDown(skillSave.level);
    }
    setText(desTxt, des);

    if (!skillSave.canUpgrade()) {
        setShown(goldBtn, false);
        setShown(rubyBtn, false);
        if (zb::Text* t = requireTxt.get()) {
            t->gameObject().setActive(true);
            // Also for a skill learned from the start that still waits for its level (the dash):
            // the text would otherwise be whatever the previous skill shown had left there.
            t->setText("Reach to level " + std::to_string(skillSave.levelReq + 1) + " to unlock!");
        }
    } else {
        const bool below = !skillSave.isMaxLevel();
        // A negative or zero price hides that currency's button, and at the top level both are
        // hidden. The other currency's button is not affected.
        setShown(goldBtn, below && goldPrice > 0);
        setShown(rubyBtn, below && rubyPrice > 0);
        if (zb::Text* t = requireTxt.get()) t->gameObject().setActive(false);
        // These forms read the wallet themselves, so the fading follows the balance each time a
        // gold or ruby change redraws the panel.
        drawAffordable(goldBtn, goldTxt, skillSave.canUpgradeGold());
        drawAffordable(rubyBtn, rubyTxt, skillSave.canUpgradeRuby());
    }
    setSkillNode(skillSave.level);
}

void SkillTreeManager::setSkillNode(int level) {
    for (std::size_t i = 0; i < levelNodes.size(); ++i) {
        // At level 3 marks 0, 1 and 2 are lit and the rest are off; at level 0 none is lit.
        setShown(levelNodes[i], static_cast<int>(i) < level);
    }
}

void SkillTreeManager::callUpgardeSkill(int payType) {
    // Recorded before the checks, so it changes even when no skill has been picked and nothing can
    // be bought.
    type = payType;
    DataHolder* hub = DataHolder::Instance();
    SkillSave* s = currentSkill();
    if (!hub || !hub->skillData || !s) return;
    try {
        // A refusal arrives as a GameError whose code chooses the panel to show, and the pay sound
        // plays only when upgrade returns true. Other exceptions are not caught here and skip the
        // redraw below.
        if (hub->skillData->upgrade(s->code, type)) {
            SoundManager::play(SkillData::paySound(type));
        }
    } catch (const GameError& e) {
        showRefusal(e.code());
    }
    // Reached after a purchase and after a refusal alike, so slots, prices and buttons match the
    // record either way.
    setUI();
}

void SkillTreeManager::showRefusal(const std::string& code) {
    // The codes are matched by exact spelling, so these strings must stay equal to the ones the
    // error carries. A code other than the two tested here shows nothing.
    if (code == "NOT_ENOUGHT_GOLD") {
        GiftPopup* gift = GiftPopup::ins.get();
        // isTutorialing is an empty std::function until a tour sets it, and calling an empty one
        // throws, hence the test before the call. Without a gift popup the usual panel is shown
        // even during a tour.
        if (isTutorialing && isTutorialing() && gift) {
            gift->onShow();
        } else {
            setShown(notEnoughGold, true);
        }
    } else if (code == "NOT_ENOUGHT_RUBY") {
        setShown(notEnoughRuby, true);
    }
}
