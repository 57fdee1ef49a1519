/*
 * Drives the crafting screen from choosing a scroll to showing the product. onClickToAScroll
 * copies the chosen scroll and fills in prices, product and material rows. craft checks free
 * slots, materials and money in that order, performs the craft, starts the lightning effect and
 * charges the wallet. The effect hands over to the crafter animation, whose events call
 * openGetItem and refresh. blockCraft stays set from the start of the effect until refresh or
 * endEffect clears it, which keeps a second craft from starting meanwhile.
 */
#include "items/CrafItem.h"

#include <algorithm>

#include "data/DataHolder.h"
#include "data/ProgressTracker.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "economy/MissionData.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/NItemDefine.h"
#include "items/ScrollItem.h"
#include "platform/core/FindInstance.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "ui/GiftPopup.h"
#include "ui/OutOfSlotItem.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

void playSound(const char* name) {
    SoundManager::play(name);
}

void setShown(const Ref<GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->setActive(shown);
}

// The widget is only a component, so this switches the whole game object that holds it.
template <class W>
void setShown(const Ref<W>& widget, bool shown) {
    if (auto* w = widget.get()) w->gameObject().setActive(shown);
}

void setText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void setSprite(const Ref<Image>& image, const std::string& sprite) {
    if (auto* i = image.get()) i->sprite = sprite;
}

Inventory* inventory() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->inventory.get() : nullptr;
}

const NItemDefine* prices() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->nItemDefine.get() : nullptr;
}

const MainItem* productOf(const ScrollItem& scroll) {
    const MainItemsDefine* defs = ItemFactory::definitions();
    return defs ? defs->getMainByCode(scroll.codeProduct) : nullptr;
}

// A point on the lightning's path at t in [0, 1]: two arcs, up and away from the row, then down
// onto the crafter, so the bolts read as thrown rather than slid.
Vec2 lightningPath(Vec2 from, Vec2 to, float t) {
    // The arcs meet 60 units off the midpoint in y: from (0, 0) to (100, 200) they meet at (50,
    // 40).
    const Vec2 mid{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f - 60.0f};
    // A quadratic Bezier curve: u = 0 gives exactly a and u = 1 exactly b, while control only
    // bends the way between.
    const auto arc = [](Vec2 a, Vec2 control, Vec2 b, float u) {
        const float v = 1.0f - u;
        return Vec2{v * v * a.x + 2.0f * v * u * control.x + u * u * b.x,
                    v * v * a.y + 2.0f * v * u * control.y + u * u * b.y};
    };
    // Each half of t covers one whole arc, so t = 0.25 is the middle of the first and t = 0.75 the
    // middle of the second. Both control points share mid's y, so the bolt passes mid without a
    // kink.
    if (t < 0.5f) return arc(from, Vec2{from.x, mid.y}, mid, t * 2.0f);
    return arc(mid, Vec2{to.x, mid.y}, to, (t - 0.5f) * 2.0f);
}

}  // namespace

CrafItem* CrafItem::Instance() {
    return findInstance(instance_);
}

void CrafItem::restoreInitialValues() {
    // Dropping the listeners, the cached instance and the tutorial hook together keeps any of them
    // from being used after the reset.
    onRefresh.clear();
    instance_.reset();
    isTutorialing = nullptr;
}

// ---------------------------------------------------------------- requirement rows

std::string CrafItem::SlotRequire::numberText(int owned, int needed) {
    // Owning exactly the needed amount counts as enough. With 2 owned of 5 the 2 is red, with 5 of
    // 5 it is green, and the needed number stays uncoloured.
    const char* open = owned < needed ? "<color=red>" : "<color=#28FF00FF>";
    return open + std::to_string(owned) + "</color>/" + std::to_string(needed);
}

void CrafItem::SlotRequire::show(const std::string& resCode, int numberReq) {
    const MainItemsDefine* defs = ItemFactory::definitions();
    const ResourceItem* def = defs ? defs->getResByCode(resCode) : nullptr;
    const Inventory* inv = inventory();
    const int owned = inv ? inv->getAllResByCode(resCode) : 0;
    if (!def) Log::error("crafting needs the unknown material " + resCode);
    // An unknown material still shows its code and count, so a broken recipe reads as one.
    setSprite(icon, def ? def->icon : std::string());
    setText(name, def ? def->name : resCode);
    setText(number, numberText(owned, numberReq));
    setShown(icon, true);
    setShown(name, true);
    setShown(number, true);
    // craftEffect reads this flag to decide which rows send out a bolt.
    isHide = false;
}

void CrafItem::SlotRequire::hide() {
    setShown(icon, false);
    setShown(name, false);
    setShown(number, false);
    isHide = true;
}

// ---------------------------------------------------------------- selection

void CrafItem::onClickToAScroll(const ScrollItemInven* item) {
    // A null item and an item without a definition both lead to the cleared screen, but only the
    // second is logged.
    const ScrollItem* def = item ? item->getDefine() : nullptr;
    if (item && !def) Log::error("no scroll definition for " + item->code);
    if (!def) {
        // Forgetting the scroll matters: a craft must never go on with one that is gone.
        currentScroll.reset();
        currentScrollDefine = nullptr;
        if (!scrollLevels.empty()) setSprite(scrollImage, scrollLevels[0]);
        setShown(productPreview, false);
        setText(productName, "");
        setShown(goldGroup, false);
        setShown(rubyGroup, false);
        for (auto& row : slotRequires) row.hide();
        for (auto& t : optionTexts) setShown(t, false);
        return;
    }

    currentScroll = *item;  // a copy: the inventory's list moves while the screen is open
    currentScrollDefine = def;
    const NItemDefine* table = prices();
    // For display only: craft looks the price up again when the button is pressed.
    setText(goldText, std::to_string(table ? table->craftGold(def->color) : NItemDefine::kNoPrice));
    setText(rubyText, std::to_string(table ? table->craftRuby(def->color) : NItemDefine::kNoPrice));
    setShown(goldGroup, true);
    setShown(rubyGroup, true);
    // A rarity outside the list leaves the previous picture in place.
    if (def->color >= 0 && static_cast<std::size_t>(def->color) < scrollLevels.size())
        setSprite(scrollImage, scrollLevels[static_cast<std::size_t>(def->color)]);

    const MainItem* product = productOf(*def);
    setText(productName, product ? product->name : def->codeProduct);
    setSprite(productPreview, product ? product->icon : std::string());
    setShown(productPreview, product != nullptr);
    // The reward panel is filled now because openGetItem merely shows it.
    setSprite(rewardPicture, product ? product->icon : std::string());
    setText(rewardName, product ? product->name : def->codeProduct);

    const auto& costs = def->getCostRes();
    // Every row is visited, so rows left from a longer recipe disappear. With two costs and four
    // rows, rows 0 and 1 show and rows 2 and 3 hide.
    for (std::size_t i = 0; i < slotRequires.size(); ++i) {
        if (i < costs.size())
            slotRequires[i].show(costs[i].code, costs[i].cost);
        else
            slotRequires[i].hide();
    }
    if (costs.size() > slotRequires.size()) Log::error(def->code + " needs more materials than the screen shows");

    const std::size_t options = product ? product->optionItem.size() : 0;
    for (std::size_t i = 0; i < optionTexts.size(); ++i) {
        if (i < options) {
            setText(optionTexts[i], product->optionItem[i].getOpDesRichText(0));
            setShown(optionTexts[i], true);
        } else {
            setShown(optionTexts[i], false);
        }
    }
}

// ---------------------------------------------------------------- crafting

OutOfSlotItem* CrafItem::outOfSlotMessage() {
    return findInstance(outOfSlot);
}

// Type 0 pays with gold and any other value with rubies. Nothing is spent or changed until all the
// checks have passed.
void CrafItem::craft(int type) {
    // The tutorial hook may be unset, so it is tested before it is called.
    if (blockCraft || (isTutorialing && isTutorialing()) || !currentScroll) return;
    Inventory* inv = inventory();
    DataHolder* hub = DataHolder::Instance();
    if (!inv || !hub || !hub->playerData) return;
    PlayerData& wallet = *hub->playerData;

    if (inv->getFreeSlotMain() <= 0) {
        if (auto* message = outOfSlotMessage())
            message->init(TypeOut::CRAFT);
        else
            Log::error("no full-inventory message in the scene");
        return;
    }
    if (!currentScroll->canCraft()) {
        playSound("ButtonClick");
        setShown(notEnoughtMaterial, true);
        return;
    }
    const bool payGold = type == 0;
    const NItemDefine* table = prices();
    const int color = currentScrollDefine ? currentScrollDefine->color : 0;
    // Stays at kNoPrice when there is no price table, so that case ends in the same refusal as a
    // rarity without a price.
    int price = NItemDefine::kNoPrice;
    if (table) price = payGold ? table->craftGold(color) : table->craftRuby(color);
    // A rarity without a price cannot be crafted with that currency; a negative price would pay out.
    if (price < 0 || (payGold ? wallet.gold : wallet.ruby) < price) {
        playSound("ButtonClick");
        if (auto* popup = GiftPopup::ins.get()) {
            if (payGold)
                popup->onShow();
            else
                popup->onShowNotRuby();
        }
        return;
    }

    try {
        // Comes before the effect and the payment, so a refusal by exception costs no money and
        // plays nothing.
        currentScroll->craft();
    } catch (const GameError& e) {
        Log::error("craft of " + currentScroll->key + " refused: " + e.code());
        onRefresh.raise();  // the screen was behind the inventory: catch up
        return;
    }
    DataHolder::progress().addDone(ProgressTracker::Missions, "CRAFT", 1);
    inv->clearResList();

    blockCraft = true;
    effect_ = startRoutine(craftEffect());

    // Charged here and not in the effect, so leaving the screen during the animation cannot skip
    // the payment. A price of 300 is booked as -300.
    if (payGold) {
        wallet.addGold(-price);
        playSound("PayGold");
    } else {
        wallet.addRuby(-price);
        playSound("PayRuby");
    }
}

Routine CrafItem::craftEffect() {
    std::vector<std::size_t> flying;
    // The resting places are kept in a member so that endEffect can also put the bolts back when
    // the effect is cut short.
    lightningHomes_.assign(lightnings.size(), Vec2{});
    for (std::size_t i = 0; i < lightnings.size(); ++i) {
        if (auto* rt = lightnings[i].get()) lightningHomes_[i] = rt->anchoredPosition();
    }
    // One bolt flies for each visible row, up to kEffectRows. The list holds row indices because
    // skipped rows would otherwise shift the match between bolts and their resting places.
    for (std::size_t i = 0; i < slotRequires.size() && i < lightnings.size() && flying.size() < kEffectRows; ++i) {
        if (slotRequires[i].isHide || !lightnings[i]) continue;
        lightnings[i]->gameObject().setActive(true);
        flying.push_back(i);
    }
    const RectTransform* target = lightningTarget.get();
    const Vec2 to = target ? target->anchoredPosition() : Vec2{};
    const double start = Time::time();
    for (;;) {
        // Capped at 1 so the last step puts the bolts exactly on the target however long the frame
        // was. The exit test comes after the move for the same reason.
        const float t = std::min(1.0f, static_cast<float>(Time::time() - start) / kLightningSeconds);
        for (std::size_t i : flying) {
            // The reference is looked up again every frame, as a bolt may be gone after the
            // routine has been suspended.
            if (auto* rt = lightnings[i].get()) rt->setAnchoredPosition(lightningPath(lightningHomes_[i], to, t));
        }
        if (t >= 1.0f) break;
        co_await NextFrame{};
    }
    for (std::size_t i : flying) {
        if (auto* rt = lightnings[i].get()) {
            rt->setAnchoredPosition(lightningHomes_[i]);
            rt->gameObject().setActive(false);
        }
    }
    playSound("Unlock");
    // The routine ends here with blockCraft still set. The crafter's "refresh" event releases it.
    if (auto* a = crafter.get()) a->play("Craft");
}

void CrafItem::openGetItem() {
    setShown(getItem, true);
}

void CrafItem::refresh() {
    // Cleared before onRefresh is raised, so listeners already find the screen ready for another
    // craft.
    blockCraft = false;
    if (auto* a = crafter.get()) a->play("Idle");
    onRefresh.raise();
}

// Leaving the screen stops the effect and the crafter with it, so nothing would ever call refresh:
// without this the screen would refuse every later craft. The craft itself is already complete.
void CrafItem::endEffect() {
    if (effect_) stopRoutine(effect_);
    effect_ = {};
    // Bolts caught in flight must go home, or the next craft would record their positions in
    // mid-air as their resting places.
    for (std::size_t i = 0; i < lightnings.size() && i < lightningHomes_.size(); ++i) {
        if (auto* rt = lightnings[i].get()) {
            rt->setAnchoredPosition(lightningHomes_[i]);
            rt->gameObject().setActive(false);
        }
    }
    setShown(getItem, false);
    blockCraft = false;
}

// ---------------------------------------------------------------- lifecycle

void CrafItem::onEnable() {
    instance_ = ref<CrafItem>();
    if (auto* a = crafter.get()) {
        // Remembers which animator was subscribed to, so onDisable unsubscribes from that one even
        // if crafter has been reassigned.
        listenedCrafter_ = crafter;
        // Captures a reference and not the bare pointer, so an event that arrives after this
        // object is gone finds null and does nothing.
        crafterListener_ = a->onEvent.subscribe([self = ref<CrafItem>()](const std::string& event) {
            CrafItem* c = self.get();
            if (!c) return;
            if (event == "openGetItem")
                c->openGetItem();
            else if (event == "refresh")
                c->refresh();
        });
        a->play("Idle");
    }
}

void CrafItem::onDisable() {
    // Only a craft still being shown needs cleaning up; otherwise the bolts are already at rest.
    if (blockCraft) endEffect();
    if (auto* a = listenedCrafter_.get()) a->onEvent.unsubscribe(crafterListener_);
    listenedCrafter_.reset();
    crafterListener_ = 0;
}

void CrafItem::onDestroy() {
    // Does nothing if onDisable has already run, since that clears the reference. It covers an
    // object destroyed while still subscribed.
    if (auto* a = listenedCrafter_.get()) a->onEvent.unsubscribe(crafterListener_);
    listenedCrafter_.reset();
}
