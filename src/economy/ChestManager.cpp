/*
 * Opens chests for a key, ruby or a free turn, and draws the buttons that offer those choices. The
 * five openings share one path: test the kind and the means, test for room, paint and show the
 * panel, take the cost, grant the rewards, then refresh the inventory and the screen. Room is
 * tested before anything is charged, so a full inventory costs the player nothing. Rewards are in
 * the inventory by the time an opening returns; the reveal routine only animates what was already
 * granted.
 */
#include "economy/ChestManager.h"

#include <stdexcept>

#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "economy/ChestCountDown.h"
#include "economy/ItemSlotWhenOpenChest.h"
#include "economy/KeyNews.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/ItemFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/YFireBaseAnalytic.h"
#include "ui/GiftPopup.h"
#include "ui/OutOfSlotItem.h"
#include "ui/SoundManager.h"
#include "ui/UIController.h"

namespace {
// Guards the four-entry tables of codes, prices and colours, which the openings index by kind
// without a further check.
bool validKind(int t) { return t >= 0 && t < ChestsData::kKinds; }

void outOfSlot(TypeOut kind) {
    UIController* menu = UIController::Instance();
    if (OutOfSlotItem* full = menu ? menu->outSlotItem.get() : nullptr) full->init(kind);
}

// Joins kind and count into one label: kind 2 opened ten times is reported as "2x10".
void analytic(int type, const char* count) {
    if (auto* a = YFireBaseAnalytic::THIS.get()) a->AnalyticOpenTreasure(std::to_string(type) + count);
}

void setShown(const zb::Ref<zb::GameObject>& o, bool shown) {
    if (zb::GameObject* g = o.get()) g->setActive(shown);
}
}  // namespace

void ChestManager::awake() { chests->load(); }

void ChestManager::onEnable() {
    setUI();
    if (ChestCountDown* c = countDown.get()) c->checkTime();
}

// An unset or expired weak reference falls back to the hub. The returned shared pointer keeps the
// inventory alive for the caller's whole operation.
std::shared_ptr<Inventory> ChestManager::inv() const {
    if (auto i = inventory.lock()) return i;
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->inventory : nullptr;
}

// Asks for one free resource slot per reward, so a ten-opening needs 10. A missing inventory
// counts as no room.
bool ChestManager::roomFor(int rewards) const {
    auto i = inv();
    return i && i->getFreeSlotResource() >= rewards;
}

bool ChestManager::payRuby(int price) {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->playerData) return false;
    try {
        hub->playerData->addRuby(-price);
    } catch (const GameError& e) {
        // Only the shortage of ruby is an expected refusal, answered with a popup and false; any
        // other game error travels on to the caller.
        if (e.code() != "NOT_ENOUGHT_RUBY") throw;
        SoundManager::play("ButtonClick");
        if (GiftPopup* popup = GiftPopup::ins.get()) popup->onShowNotRuby();
        return false;
    }
    return true;
}

void ChestManager::setChestImage(int type) {
    const auto k = static_cast<std::size_t>(type);
    for (auto& b : chestBodies) {
        if (auto* img = b.get()) img->color = kBodyColors[k];
    }
    for (auto& l : chestLids) {
        if (auto* img = l.get()) img->color = kLidColors[k];
    }
}

void ChestManager::showPanel(bool ten) {
    setShown(ten ? x10Panel : x1Panel, true);
    // An earlier reveal may still be moving the same lids and hiding the same views, so it is
    // stopped before the new one starts.
    stopRoutine(revealing_);
    revealing_ = startRoutine(reveal(ten));
}

// Draws one reward and puts it in the inventory. The view may be null: the reward is then still
// paid, just not shown.
void ChestManager::grant(ItemSlotWhenOpenChest* view, int type) {
    auto i = inv();
    if (!i) return;
    const Chest& chest = chests->chest(type);
    // 39 chances in 100 of a material stack, else a recipe scroll.
    const int r = zb::Random::range(1, 101);
    // A draw of 39 gives a material and 40 a scroll, so scrolls come 61 times in 100.
    bool scroll = r >= 40;
    if (scroll) {
        try {
            ScrollItemInven s = ItemFactory::makeRandomScrollItem(chest.minColor, chest.maxColor);
            if (view) view->init(s);
            i->pickUpAItem(s);
            return;
        } catch (const std::out_of_range& e) {
            // A range with no scroll in it still pays: a material of the range.
            zb::Log::error(std::string("chests: ") + e.what() + "; a material instead");
        }
    }
    ResourceItemInven res = ItemFactory::makeRandomResItem(chest.minColor, chest.maxColor);
    if (view) view->init(res);
    i->pickUpAItem(res);
}

void ChestManager::afterOpening(int type, const char* count) {
    setUI();
    // The opening may have spent the last key of its kind, which is the moment its free countdown
    // is allowed to start.
    if (ChestCountDown* c = countDown.get()) c->checkTime();
    KeyNews::changed.raise();
    analytic(type, count);
}

bool ChestManager::useX1Key(int type) {
    if (isTutorialing && isTutorialing()) return false;
    if (!validKind(type)) return false;
    auto i = inv();
    if (!i || i->getAllAttrByCode(ChestsData::kKeyCodes[type]) < 1) return false;
    if (!roomFor(1)) {
        outOfSlot(TypeOut::CHEST_X1);
        return false;
    }
    SoundManager::play("ButtonClick");
    setChestImage(type);
    showPanel(false);
    // The key goes only after the count and the room were checked above, and before afterOpening,
    // whose button redraw reads the new count.
    i->minusAttrItem(ChestsData::kKeyCodes[type], 1);
    grant(x1Item.get(), type);
    InventoryManager::refresh();
    afterOpening(type, "x1");
    return true;
}

bool ChestManager::buyX1Key(int type) {
    if (!validKind(type)) return false;
    setChestImage(type);
    if (!roomFor(1)) {
        outOfSlot(TypeOut::CHEST_X1);
        return false;
    }
    // Payment is the last condition that can refuse. Everything after it runs unconditionally, so
    // a charged purchase goes on to its grant.
    if (!payRuby(ChestsData::rubyX1[type])) return false;
    showPanel(false);
    grant(x1Item.get(), type);
    SoundManager::play("PayRuby");
    SoundManager::play("Unlock");
    InventoryManager::refresh();
    afterOpening(type, "x1");
    return true;
}

bool ChestManager::freex1(int type) {
    // The legendary chest, kind 3, is a valid kind but has no countdown and so no free opening.
    if (!validKind(type) || type >= ChestCountDown::kKinds) return false;
    auto i = inv();
    // The flag list may be shorter than the number of kinds; a kind beyond its end counts as not
    // free.
    if (!i || i->freeKey.size() <= static_cast<std::size_t>(type) || i->freeKey[static_cast<std::size_t>(type)] != 1) {
        return false;
    }
    if (!roomFor(1)) {
        outOfSlot(TypeOut::CHEST_X1);
        return false;
    }
    SoundManager::play("ButtonClick");
    setChestImage(type);
    showPanel(false);
    grant(x1Item.get(), type);
    // The new start has to be stored before afterOpening runs its time check. With the old start
    // still in place, that check would find the period long over and raise the flag again.
    DatePassHelper::saveNowToPref(ChestCountDown::countdownKey(type), DatePassHelper::DateFormat::ddMMyyyyhhmmss);
    i->addFreeKey(type, 0);
    SoundManager::play("Unlock");
    InventoryManager::refresh();
    afterOpening(type, "x1");
    return true;
}

bool ChestManager::usex10Key(int type) {
    if (!validKind(type)) return false;
    auto i = inv();
    if (!i || i->getAllAttrByCode(ChestsData::kKeyCodes[type]) < kTen) return false;
    SoundManager::play("ButtonClick");
    setChestImage(type);
    if (!roomFor(kTen)) {
        outOfSlot(TypeOut::CHEST_X10);
        return false;
    }
    showPanel(true);
    i->minusAttrItem(ChestsData::kKeyCodes[type], kTen);
    for (int n = 0; n < kTen; ++n) {
        // Ten rewards are paid however many views the panel has: with 8 views, the last two go to
        // the inventory with a null view.
        grant(n < static_cast<int>(x10Items.size()) ? x10Items[static_cast<std::size_t>(n)].get() : nullptr, type);
    }
    InventoryManager::refresh();
    SoundManager::play("Unlock");
    afterOpening(type, "x10");
    return true;
}

bool ChestManager::buyx10Key(int type) {
    if (!validKind(type)) return false;
    setChestImage(type);
    if (!roomFor(kTen)) {
        outOfSlot(TypeOut::CHEST_X10);
        return false;
    }
    // One charge covers the whole loop: ten golden openings cost 540 ruby, against 600 for ten
    // single ones.
    if (!payRuby(ChestsData::rubyX10[type])) return false;
    showPanel(true);
    for (int n = 0; n < kTen; ++n) {
        grant(n < static_cast<int>(x10Items.size()) ? x10Items[static_cast<std::size_t>(n)].get() : nullptr, type);
        SoundManager::play("PayRuby");
    }
    InventoryManager::refresh();
    SoundManager::play("Unlock");
    afterOpening(type, "x10");
    return true;
}

// Shows one of three single-opening buttons per kind: the key button when a key is held, else the
// free one when its flag is set, else ruby. The ten-opening pair is decided separately, so 7 keys
// show the single key button beside the ruby button for ten.
void ChestManager::setUI() {
    auto i = inv();
    if (!i) return;
    for (int k = 0; k < ChestsData::kKinds; ++k) {
        KindRow& row = rows[static_cast<std::size_t>(k)];
        const int n = i->getAllAttrByCode(ChestsData::kKeyCodes[k]);
        if (auto* t = row.keyCountTxt.get()) t->setText("x" + std::to_string(n));
        const bool lower = k < ChestCountDown::kKinds;
        const bool free = lower && i->freeKey.size() > static_cast<std::size_t>(k) &&
                          i->freeKey[static_cast<std::size_t>(k)] == 1;
        if (n < 1) {
            setShown(row.btnKeyX1, false);
            setShown(row.btnFree, free);
            setShown(row.btnRubyX1, !free);
            // With neither key nor free turn the label is left alone, because the running
            // countdown writes to it.
            if (free) {
                if (auto* t = row.countdownTxt.get()) t->setText("");
            }
        } else {
            setShown(row.btnKeyX1, true);
            setShown(row.btnFree, false);
            setShown(row.btnRubyX1, false);
            if (lower) {
                if (auto* t = row.countdownTxt.get()) t->setText("");
            }
        }
        setShown(row.btnKeyX10, n >= kTen);
        setShown(row.btnRubyX10, n < kTen);
    }
}

zb::Routine ChestManager::reveal(bool ten) {
    // The lids rise, then the rewards appear one after another.
    if (lidRest_.empty()) {
        for (auto& l : chestLids) {
            auto* rt = l.get() ? l->gameObject().getComponent<zb::RectTransform>() : nullptr;
            // A lid without a transform still gets an entry, which keeps this list index for index
            // with chestLids.
            lidRest_.push_back(rt ? rt->anchoredPosition().y : 0.0f);
        }
    }
    std::vector<ItemSlotWhenOpenChest*> views;
    if (ten) {
        for (auto& v : x10Items) views.push_back(v.get());
    } else {
        views.push_back(x1Item.get());
    }
    for (auto* v : views) {
        if (v) v->gameObject().setActive(false);
    }
    constexpr int kFrames = 12;
    // Thirteen passes, 0 to 12: the first puts the lids back at rest, the seventh has them at 40 *
    // 6 / 12 = 20 units, the last at 40.
    for (int f = 0; f <= kFrames; ++f) {
        const float rise = kLidRise * static_cast<float>(f) / static_cast<float>(kFrames);
        for (std::size_t n = 0; n < chestLids.size(); ++n) {
            zb::Image* img = chestLids[n].get();
            auto* rt = img ? img->gameObject().getComponent<zb::RectTransform>() : nullptr;
            if (!rt) continue;
            const zb::Vec2 at = rt->anchoredPosition();
            rt->setAnchoredPosition({at.x, lidRest_[n] - rise});
        }
        co_await zb::NextFrame{};
    }
    for (auto* v : views) {
        if (v) v->gameObject().setActive(true);
        co_await zb::NextFrame{};
    }
}
