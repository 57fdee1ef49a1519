/*
 * Keeps the item lists, open slot counts and free key flags in step while items are gained, spent
 * and sold. Arrivals go through the pickUpAItem overloads: equipment and scrolls are appended as
 * single entries, while materials and consumables are merged by the shared stack templates.
 * Spending walks the stacks of a code; selling finds one entry by key and pays the wallet reached
 * through links(). The stack templates, minusResourceItem and the two clear methods do not save,
 * so their callers must.
 */
#include "items/Inventory.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/GameError.h"
#include "data/PlayerData.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Log.h"

namespace {
constexpr std::array<const char*, 6> kStartingItems = {"ARMOR-TARV-WHITE",  "RING-TARV-WHITE",
                                                       "AMULET-TARV-WHITE", "SHOE-TARV-WHITE",
                                                       "PANTS-TARV-WHITE",  "GLOVER-TARV-WHITE"};

// Stacks match on the definition code itself: a code that merely contains another (a longer
// material name) is a different material and must never share or pay for its stacks.
template <class Stack>
int firstOpenStack(const std::vector<Stack>& stacks, const std::string& code) {
    // Full stacks are skipped, so -1 means either that the code is not owned or that all its
    // stacks are at the limit.
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        if (stacks[i].code == code && stacks[i].number < Inventory::kMaxStack) return static_cast<int>(i);
    }
    return -1;
}

// Adds `number` to the stacks of `code`: the first partial stack is topped up, then new full stacks
// and a last partial one are appended while `hasRoom` allows; what does not fit is lost.
template <class Stack, class Make, class HasRoom>
void addToStacks(std::vector<Stack>& stacks, const std::string& code, int number, Make make,
                 HasRoom hasRoom) {
    if (number < 1) return;
    std::int64_t remaining = number;
    const int open = firstOpenStack(stacks, code);
    if (open != -1) {
        Stack& stack = stacks[static_cast<std::size_t>(open)];
        // What is left once this stack is full; zero or less means everything fits. Adding 250 to
        // a stack of 70 gives 250 + 70 - 100 = 220: the stack goes to 100, two full stacks follow
        // and the last one holds 20. The 64-bit sum keeps a very large amount from overflowing.
        remaining = static_cast<std::int64_t>(number) + stack.number - Inventory::kMaxStack;
        if (remaining <= 0) {
            stack.number += number;
            return;
        }
        stack.number = Inventory::kMaxStack;
    }
    for (std::int64_t full = remaining / Inventory::kMaxStack; full > 0; --full) {
        if (!hasRoom()) return;  // slots never open up during a pick-up: the rest is lost too
        stacks.push_back(make(code, Inventory::kMaxStack));
    }
    const auto rest = static_cast<int>(remaining % Inventory::kMaxStack);
    // An exact multiple of 100 leaves a rest of 0, which must not become an empty stack.
    if (rest >= 1 && hasRoom()) stacks.push_back(make(code, rest));
}

// Takes `number` of `code`, last stack first; emptied stacks stay at 0.
template <class Stack>
void takeFromStacks(std::vector<Stack>& stacks, const std::string& code, int number) {
    if (number < 1) return;
    // Taking 120 from stacks of 100 and 50 empties the 50 first, then lowers the 100 to 30. If the
    // stacks hold less than asked, all of them end at 0 and the shortfall is not reported, so a
    // caller that needs the full amount has to check the total beforehand.
    for (auto it = stacks.rbegin(); it != stacks.rend(); ++it) {
        if (it->code != code) continue;
        if (number < it->number) {
            it->number -= number;
            return;
        }
        number -= it->number;
        it->number = 0;
    }
}

template <class Stack>
int totalOf(const std::vector<Stack>& stacks, const std::string& code) {
    // Summed in 64 bits and capped at the largest int, so a huge total cannot turn negative.
    std::int64_t total = 0;
    for (const auto& s : stacks) {
        if (s.code == code) total += s.number;
    }
    return static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
}

template <class Stack>
void removeEmpty(std::vector<Stack>& stacks) {
    // Only stacks at exactly 0 go, which is the value takeFromStacks leaves behind. The order of
    // the others is kept.
    std::erase_if(stacks, [](const Stack& s) { return s.number == 0; });
}

template <class Entry>
Entry* findKey(std::vector<Entry>& list, const std::string& key) {
    // The result points into the vector, so adding or erasing entries can invalidate it.
    for (auto& e : list) {
        if (e.key == key) return &e;
    }
    return nullptr;
}

PlayerData& payingProfile(const ItemLinks* links) {
    // Throwing here, before addGold is reached, means a sale without a wallet leaves the lists
    // untouched.
    PlayerData* wallet = links ? links->wallet() : nullptr;
    if (!wallet) throw GameError("FAIL");
    return *wallet;
}

const MainItemsDefine& definitionsForSale() {
    const MainItemsDefine* defs = ItemFactory::definitions();
    if (!defs) throw GameError("NOT_EXIST");
    return *defs;
}

// A sale price that cannot wrap around into a loss.
int salePrice(int value, int quantity) {
    // The product is formed in 64 bits before the clamp: 3,000,000 times 1,000 is 3,000,000,000,
    // which pays 2,147,483,647. A negative value pays 0.
    const std::int64_t price = static_cast<std::int64_t>(value) * quantity;
    return static_cast<int>(std::clamp<std::int64_t>(price, 0, INT32_MAX));
}
}  // namespace

void Inventory::initFirstTime() {
    mainItems.clear();
    resourceItems.clear();
    scrollItems.clear();
    attritionItems.clear();
    // The slot counts must be reset before the starting items are picked up, because pickUpAItem
    // drops equipment when no slot is free.
    currentOpenSlotMainItem = kStartOpenSlots;
    currentOpenSlotResource = kStartOpenSlots;
    currentOpenSlotAttrition = kStartOpenSlots;
    freeKey.assign(kFreeKeyKinds, 0);
    for (const char* code : kStartingItems) pickUpAItem(ItemFactory::makeAMainItem(code));
    save();
}

// ---------------------------------------------------------------- adding

void Inventory::pickUpAItem(const MainItemInven& item) {
    // Without a free slot the item is dropped silently; the save happens either way.
    if (getFreeSlotMain() > 0) mainItems.push_back(item);
    save();
}

void Inventory::pickUpAItem(const ResourceItemInven& item) {
    addToResourceItem(item);
    save();
}

void Inventory::pickUpAItem(const ScrollItemInven& item) {
    if (getFreeSlotResource() > 0) scrollItems.push_back(item);
    save();
}

void Inventory::pickUpAItem(const AttritionItemInven& item) {
    addToAttriItem(item);
    save();
}

int Inventory::getLastResourceItem(const std::string& code) const {
    return firstOpenStack(resourceItems, code);
}
int Inventory::getLastAttriItem(const std::string& code) const {
    return firstOpenStack(attritionItems, code);
}

void Inventory::addToResourceItem(const ResourceItemInven& item) {
    // The room test reads the list sizes again before each new stack, so every stack just appended
    // counts against the next. Topping up an existing stack needs no slot and works even in a full
    // grid.
    addToStacks(
        resourceItems, ItemInven::baseCode(item.code), item.number,
        [](const std::string& c, int n) { return ItemFactory::makeAResItem(c, n); },
        [this] { return getFreeSlotResource() > 0; });
}

void Inventory::addToAttriItem(const AttritionItemInven& item) {
    // The room test is constantly true because consumables take no slot, so nothing is lost here.
    addToStacks(
        attritionItems, ItemInven::baseCode(item.code), item.number,
        [](const std::string& c, int n) { return ItemFactory::makeAAttrItem(c, n); }, [] { return true; });
}

// ---------------------------------------------------------------- slots

int Inventory::getFreeSlotMain() const {
    // Goes negative when more items are held than slots are open, which is why callers test for
    // more than 0 instead of for 0.
    return currentOpenSlotMainItem - static_cast<int>(mainItems.size());
}

int Inventory::getFreeSlotResource() const {
    // With 19 open slots, 12 scrolls and 7 material stacks leave 0 free.
    return currentOpenSlotResource - static_cast<int>(scrollItems.size()) -
           static_cast<int>(resourceItems.size());
}

void Inventory::extendSlot(TypeExtend type, int number) {
    int* open = nullptr;
    switch (type) {
        case TypeExtend::MAIN:
            open = &currentOpenSlotMainItem;
            break;
        case TypeExtend::MATERIAL:
            open = &currentOpenSlotResource;
            break;
        case TypeExtend::ATTRITION:
            open = &currentOpenSlotAttrition;
            break;
    }
    if (open) {
        // Opening 10 more slots on top of 35 asks for 45 and is cut to 40. All three grids share
        // this one limit, and the sum is 64-bit so that a large number cannot overflow.
        const auto wanted =
            std::min<std::int64_t>(static_cast<std::int64_t>(*open) + number, maxSlotMainItem);
        // Only a higher count is written, so a negative number, or a count already above the
        // limit, changes nothing.
        if (wanted > *open) *open = static_cast<int>(wanted);
    }
    save();
}

// ---------------------------------------------------------------- taking

void Inventory::minusResourceItem(const std::string& code, int number) {
    takeFromStacks(resourceItems, code, number);
}

void Inventory::minusAttrItem(const std::string& code, int number) {
    takeFromStacks(attritionItems, code, number);
    // Emptied key stacks would show as keys of 0 in the grid, whichever way the walk ended.
    clearAttrList();
    save();
}

void Inventory::clearResList() {
    removeEmpty(resourceItems);
}
void Inventory::clearAttrList() {
    removeEmpty(attritionItems);
}

void Inventory::removeFromResourceItem(const std::string& stackKey, int number) {
    const std::string key = stackKey;  // the caller's text may live in the list being changed
    ResourceItemInven* stack = getResbyKey(key);
    if (!stack) throw GameError("NOT_EXIST");
    // The stack pointer is used only before the erase, which moves later entries and would leave
    // it dangling.
    stack->number -= number;
    if (stack->number <= 0)
        std::erase_if(resourceItems, [&](const ResourceItemInven& s) { return s.key == key; });
}

void Inventory::removeFromAttItem(const std::string& stackKey, int number) {
    const std::string key = stackKey;
    AttritionItemInven* stack = getAttbyKey(key);
    if (!stack) throw GameError("NOT_EXIST");
    stack->number -= number;
    if (stack->number <= 0)
        std::erase_if(attritionItems, [&](const AttritionItemInven& s) { return s.key == key; });
}

// ---------------------------------------------------------------- selling
// Every check comes before the payment: a refused sale must not pay.

void Inventory::sellAItem(const MainItemInven& item) {
    // The code and definition are then read from the owned entry, so the passed item supplies
    // nothing but its key.
    const std::string key = item.key;  // `item` may be the entry itself, which the erase moves over
    const MainItemInven* owned = getMainItemByKey(key);
    if (!owned) throw GameError("NOT_EXIST");
    const MainItem* def = definitionsForSale().getMainByCode(owned->code);
    if (!def) throw GameError("NOT_EXIST");
    payingProfile(links()).addGold(def->getSell());
    std::erase_if(mainItems, [&](const MainItemInven& e) { return e.key == key; });
    save();
}

void Inventory::sellAItem(const ScrollItemInven& item) {
    const std::string key = item.key;
    ScrollItemInven* owned = findKey(scrollItems, key);
    if (!owned) throw GameError("NOT_EXIST");
    const ScrollItem* def = definitionsForSale().getScrollByCode(owned->code);
    if (!def) throw GameError("NOT_EXIST");
    payingProfile(links()).addGold(def->getSell());
    std::erase_if(scrollItems, [&](const ScrollItemInven& e) { return e.key == key; });
    save();
}

void Inventory::sellAItem(const ResourceItemInven& sale) {
    const std::string key = sale.key;
    // Copied before anything changes, since the sale entry may be the stack itself and its number
    // would drop during the removal.
    const int quantity = sale.number;
    ResourceItemInven* stack = getResbyKey(key);
    if (!stack) throw GameError("NOT_EXIST");
    if (quantity < 1) throw GameError("FAIL");
    if (quantity > stack->number) throw GameError("NOT_ENOUGHT_RES");
    const ResourceItem* def = definitionsForSale().getResByCode(stack->code);
    if (!def) throw GameError("NOT_EXIST");
    payingProfile(links()).addGold(salePrice(def->getSell(), quantity));
    // The quantity was checked against the stack above, so this leaves at least 0; selling the
    // whole stack removes it.
    removeFromResourceItem(key, quantity);
    save();
}

void Inventory::sellAItem(const AttritionItemInven& sale) {
    const std::string key = sale.key;
    const int quantity = sale.number;
    AttritionItemInven* stack = getAttbyKey(key);
    if (!stack) throw GameError("NOT_EXIST");
    if (quantity < 1) throw GameError("FAIL");
    // The limit is this one stack, not everything owned of the code: 120 cannot be sold from a
    // stack of 100 even if another stack has 50.
    if (quantity > stack->number) throw GameError("NOT_ENOUGHT_RES");
    const AttritionItem* def = definitionsForSale().getAttrByCode(stack->code);
    if (!def) throw GameError("NOT_EXIST");
    payingProfile(links()).addGold(salePrice(def->getSell(), quantity));
    removeFromAttItem(key, quantity);
    save();
}

// ---------------------------------------------------------------- lookups

MainItemInven* Inventory::getMainItemByKey(const std::string& key) {
    return findKey(mainItems, key);
}

const MainItemInven* Inventory::getMainItemByKey(const std::string& key) const {
    for (const auto& e : mainItems) {
        if (e.key == key) return &e;
    }
    return nullptr;
}

ResourceItemInven* Inventory::getResbyKey(const std::string& key) {
    return findKey(resourceItems, key);
}
AttritionItemInven* Inventory::getAttbyKey(const std::string& key) {
    return findKey(attritionItems, key);
}

int Inventory::getIDMainItemByCode(const std::string& code) const {
    // Starts at the oldest entry, since pick-ups append, so with duplicates of a code the earliest
    // one is found.
    for (std::size_t i = 0; i < mainItems.size(); ++i) {
        if (mainItems[i].code == code) return static_cast<int>(i);
    }
    return -1;
}

int Inventory::getAllResByCode(const std::string& code) const {
    return totalOf(resourceItems, code);
}
int Inventory::getAllAttrByCode(const std::string& code) const {
    return totalOf(attritionItems, code);
}

// ---------------------------------------------------------------- free chest keys

void Inventory::addFreeKey(int id, int value) {
    if (id < 0 || id >= kFreeKeyKinds) {
        zb::Log::error("no free chest key of kind " + std::to_string(id));
        return;
    }
    // A save written before every chest kind had a flag holds a shorter list.
    if (freeKey.size() < static_cast<std::size_t>(kFreeKeyKinds)) freeKey.resize(kFreeKeyKinds, 0);
    // The id was range-checked and a short list has been padded with zeros, so the index is valid.
    freeKey[static_cast<std::size_t>(id)] = value;
    save();
}

bool Inventory::hasFreeKey() const {
    // Only a value of exactly 1 counts as a waiting key; any other number is treated as none.
    return std::find(freeKey.begin(), freeKey.end(), 1) != freeKey.end();
}
