/*
 * Draws the upgrade row of one equipped item and runs its upgrade attempts. The item is looked up
 * again by the row's type at each use, and setUI either draws it from its definition or blanks the
 * row. A press goes to attempt, which checks that the step can be paid, calls the item's upgrade
 * and compares the level before and after. Success plays an effect and redraws, through the
 * controller when there is one. An effect gets its clips and a hiding listener on first use, and
 * onDestroy removes those listeners.
 */
#include "items/SubItemInUpgrade.h"

#include <algorithm>
#include <cmath>

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "items/ItemRarity.h"
#include "items/MainItem.h"
#include "items/MainItemInven.h"
#include "items/NItemDefine.h"
#include "items/UpgradeUIController.h"
#include "ui/GiftPopup.h"

using namespace zb;

namespace {
constexpr float kEffectSeconds = 1.2f;

// This and the two helpers below accept null, so a row may lack some of its widgets.
void show(Component* widget, bool shown) {
    if (widget) widget->gameObject().setActive(shown);
}
void setText(Text* t, const std::string& value) {
    if (t) t->setText(value);
}
void setAlpha(Graphic* g, float alpha) {
    if (g) g->color = g->color.withAlpha(alpha);
}
}  // namespace

void SubItemInUpgrade::onEnable() {
    // Effects hide themselves only on completion, so one cut short by hiding the row could still
    // be active.
    hideEffects();
    setUI();
}

void SubItemInUpgrade::onDestroy() {
    // The ref is checked because an animator may be destroyed before the row.
    for (auto& [effect, id] : effectListeners_) {
        if (StateAnimator* a = effect.get()) a->onComplete.unsubscribe(id);
    }
    effectListeners_.clear();
}

MainItemInven* SubItemInUpgrade::item() const {
    DataHolder* hub = DataHolder::Instance();
    return hub && hub->playerData ? hub->playerData->getItemByType(type) : nullptr;
}

// Limits the percent to 0 to 100 and shows (percent + 1) * 100 / 101, rounded. So 0 shows 1%, 49
// gives 49.50 and shows 50%, 50 gives 50.495 and also shows 50%, and 100 shows 100%.
std::string SubItemInUpgrade::chanceText(int percent) {
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    const long shown = std::lround(static_cast<double>(percent + 1) * 100.0 / 101.0);
    return "Success chance: " + std::to_string(shown) + "%";
}

// Dims the button's image and its price text together; either may be null without affecting the
// other.
void SubItemInUpgrade::showPrice(Button* btn, Text* price, bool interactable) {
    const float alpha = interactable ? 1.0f : kDimmedAlpha;
    if (btn) {
        btn->interactable = interactable;
        setAlpha(btn->getComponent<Image>(), alpha);
    }
    setAlpha(price, alpha);
}

void SubItemInUpgrade::setUI() {
    MainItemInven* it = item();
    const MainItem* def = it ? it->getDefine() : nullptr;
    // This branch undoes what the drawing below sets. A widget added there needs a reset here too,
    // or it would keep showing the previous item.
    if (!def) {
        // An empty slot, or a key whose item or definition is gone: nothing to upgrade.
        for (Component* w : std::initializer_list<Component*>{icon.get(), kindTxt.get(), oldStatTxt.get(),
                                                               newStatTxt.get(), levelTxt.get(), goldBtn.get(),
                                                               rubyBtn.get(), chanceTxt.get()}) {
            show(w, false);
        }
        if (goldBtn) goldBtn->interactable = false;
        if (rubyBtn) rubyBtn->interactable = false;
        setText(goldPriceTxt.get(), kEmptyPrice);
        setText(rubyPriceTxt.get(), kEmptyPrice);
        setText(desTxt.get(), "");
        setText(nameTxt.get(), "");
        setText(reasonTxt.get(), "");
        if (avatar) avatar->sprite.clear();
        for (auto& mark : levelMarks) {
            if (GameObject* m = mark.get()) m->setActive(false);
        }
        return;
    }

    const int level = it->level;
    // The row shows the first option alone; an item without options gets empty stat texts.
    const OptionItem* option = def->optionItem.empty() ? nullptr : &def->optionItem.front();
    if (icon) {
        icon->sprite = def->icon;
        show(icon.get(), true);
    }
    if (avatar) avatar->sprite = def->icon;
    show(kindTxt.get(), true);
    setText(kindTxt.get(), gameObject().name);
    if (Text* n = nameTxt.get()) {
        n->setText(def->name + " (" + ItemRarity::label(def->color) + ")");
        const ItemRarity::Rgba c = ItemRarity::textColor(def->color);
        n->color = Color::rgba(c.r, c.g, c.b, c.a);
    }
    show(oldStatTxt.get(), true);
    setText(oldStatTxt.get(), option ? option->getTypeString() + option->getOldString(level) : "");
    show(levelTxt.get(), true);
    setText(levelTxt.get(), it->getLevelString());
    for (std::size_t i = 0; i < levelMarks.size(); ++i) {
        // At level 3, marks 0, 1 and 2 are on and the rest are off.
        if (GameObject* m = levelMarks[i].get()) m->setActive(static_cast<int>(i) < level);
    }
    setText(desTxt.get(), def->getDes());

    // Upgrades are sold for ruby on this screen.
    show(goldBtn.get(), false);
    show(rubyBtn.get(), true);
    // At the top level there is no next step to preview or pay for, so the ruby button shown just
    // above is hidden again.
    if (level >= MainItemInven::kMaxLevel) {
        show(newStatTxt.get(), false);
        show(goldBtn.get(), false);
        show(rubyBtn.get(), false);
        show(chanceTxt.get(), false);
    } else {
        show(newStatTxt.get(), true);
        setText(newStatTxt.get(), option ? option->getTypeString() + option->getNewString(level) : "");
        setText(rubyPriceTxt.get(), CustomInt::toString(it->getRubyCostUpgadeNextLevel()));
        const int gold = it->getGoldCostUpgadeNextLevel();
        // This value is a marker and not an amount, so it must not be printed as a price.
        if (gold == NItemDefine::kNoPrice) {
            setText(goldPriceTxt.get(), kEmptyPrice);
            show(goldBtn.get(), false);
        } else {
            setText(goldPriceTxt.get(), CustomInt::toString(gold));
        }
        show(chanceTxt.get(), true);
        setText(chanceTxt.get(), chanceText(it->getPercentSuccess()));
    }
    // Runs at every level and for hidden buttons too, so their interactable state follows the
    // current item.
    showPrice(goldBtn.get(), goldPriceTxt.get(), it->canUpgradeWithGold());
    showPrice(rubyBtn.get(), rubyPriceTxt.get(), it->canUpgradeWithRuby());
    // A greyed price says why: short of rubies (a full item shows no button at all).
    std::string reason;
    // The hub is not null here, because the item above was found through it.
    const PlayerData* wallet = DataHolder::Instance()->playerData.get();
    const int rubyPrice = it->getRubyCostUpgadeNextLevel();
    // A price of 30 with 12 rubies reads "Need 18 more ruby". A negative price is no amount to
    // save up for and gives no reason.
    if (level < MainItemInven::kMaxLevel && wallet && rubyPrice >= 0 && wallet->ruby < rubyPrice) {
        reason = "Need " + std::to_string(rubyPrice - wallet->ruby) + " more ruby";
    }
    // Set even when empty, which clears the reason left by an earlier draw.
    setText(reasonTxt.get(), reason);
}

void SubItemInUpgrade::onUpgradeGold() { attempt(false); }
void SubItemInUpgrade::onUpgradeRuby() { attempt(true); }

// Both currencies share this path; the flag picks the check, the price, the pop-up and the upgrade
// call.
void SubItemInUpgrade::attempt(bool ruby) {
    MainItemInven* it = item();
    if (!it) return;
    if (!(ruby ? it->canUpgradeWithRuby() : it->canUpgradeWithGold())) {
        // The row still offers a step the wallet no longer covers (a lost roll is not redrawn): say
        // so, instead of letting the attempt quietly do nothing.
        const int price = ruby ? it->getRubyCostUpgadeNextLevel() : it->getGoldCostUpgadeNextLevel();
        // At the top level or with a negative price the refusal is not about money, so no pop-up
        // opens and the row is just redrawn.
        if (it->level < MainItemInven::kMaxLevel && price >= 0) {
            if (GiftPopup* popup = GiftPopup::ins.get()) ruby ? popup->onShowNotRuby() : popup->onShow();
        }
        setUI();
        return;
    }
    // Key and level are copied now, because the item is looked up again after the upgrade and
    // compared with them.
    const std::string key = it->key;
    const int before = it->level;
    try {
        ruby ? it->upgradeRuby() : it->upgradeGold();
    } catch (const GameError& e) {
        // A lost roll plays the fail effect; other refusals end without one. Neither redraws the
        // row.
        if (e.code() == "FAIL") showEffect(failEffect.get(), kFailState);
        return;
    }
    MainItemInven* after = item();
    // Success needs the same item in the slot at a higher level, so a call that returns without
    // raising it shows nothing.
    if (!after || after->key != key || after->level <= before) return;
    showEffect(successEffect.get(), kSuccessState);
    // The controller's redraw takes the place of the row's own.
    if (UpgradeUIController* c = controller.get()) {
        c->SetUI();
    } else {
        setUI();
    }
}

void SubItemInUpgrade::showEffect(StateAnimator* effect, const char* state) {
    if (!effect) return;
    // Each animator is set up once, or every attempt would add the clips and another listener. It
    // gets both clips, so one animator can serve as both the success and the fail effect.
    const bool hooked = std::any_of(effectListeners_.begin(), effectListeners_.end(),
                                    [effect](const auto& l) { return l.first.get() == effect; });
    if (!hooked) {
        // The effect's clips are authored here so every row times them the same.
        effect->addClip({kSuccessState, kEffectSeconds, false, {}});
        effect->addClip({kFailState, kEffectSeconds, false, {}});
        // Captures the effect's object and not the row, so hiding it does not touch the row. The
        // id is kept with the animator for onDestroy.
        const auto id = effect->onComplete.subscribe([obj = effect->gameObject().ref()](const std::string&) {
            if (GameObject* o = obj.get()) o->setActive(false);
        });
        effectListeners_.emplace_back(effect->ref<StateAnimator>(), id);
    }
    effect->gameObject().setActive(true);
    effect->play(state);
}

void SubItemInUpgrade::hideEffects() {
    show(successEffect.get(), false);
    show(failEffect.get(), false);
}
