/*
 * Turns the stored start moments into free-opening flags on the inventory. A check skips kinds
 * whose key is held, raises the flag where the duration has passed, and otherwise starts one
 * routine per kind that ticks the label down and raises the flag itself. The counting array keeps
 * a repeated check from starting a second routine for the same kind.
 */
#include "economy/ChestCountDown.h"

#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "economy/ChestsData.h"
#include "economy/KeyNews.h"
#include "items/Inventory.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

int ChestCountDown::elapsed(int kind) {
    const std::string key = countdownKey(kind);
    int e = -1;
    try {
        e = DatePassHelper::getSecPassed(key);
    } catch (const DateParseError&) {
        zb::Log::error("chests: the stored start of " + key + " cannot be read; counting from now");
        e = -1;
    }
    // Covers both the -1 of an unreadable start and a start lying ahead of the clock. Callers thus
    // get zero or more, and duration - e never exceeds the full duration.
    if (e < 0) {
        DatePassHelper::saveNowToPref(key, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
        return 0;
    }
    return e;
}

std::shared_ptr<Inventory> ChestCountDown::inv() const {
    if (auto i = inventory.lock()) return i;
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->inventory : nullptr;
}

void ChestCountDown::checkTime() {
    auto inv = this->inv();
    if (!inv) return;
    for (int i = 0; i < kKinds; ++i) {
        if (inv->getAllAttrByCode(ChestsData::kKeyCodes[i]) >= 1) continue;
        if (i == 0 && inv->freeKey.size() > 0 && inv->freeKey[0] == 1) continue;
        const int e = elapsed(i);
        const int duration = kDurations[static_cast<std::size_t>(i)];
        // The comparison is strict: at exactly 600 s the silver chest gets a countdown of 0, which
        // skips its loop and grants at once. At 450 s it counts down 150.
        if (duration < e) {
            inv->addFreeKey(i, 1);
            if (auto* t = texts[static_cast<std::size_t>(i)].get()) t->setText("");
            if (onFreeReady) onFreeReady();
            KeyNews::changed.raise();
        } else if (!counting[static_cast<std::size_t>(i)]) {
            startRoutine(countDown(i, duration - e));
        }
    }
}

zb::Routine ChestCountDown::countDown(int kind, int seconds) {
    const auto k = static_cast<std::size_t>(kind);
    counting[k] = true;
    int s = seconds;
    while (s > 0) {
        if (auto* t = texts[k].get()) t->setText("Free after: " + DatePassHelper::splitSecondToString(s));
        co_await zb::Wait(1.0f);
        --s;
    }
    if (auto i = inv()) i->addFreeKey(kind, 1);
    // Cleared before the callbacks, so a check made from them may start a new countdown.
    counting[k] = false;
    if (onFreeReady) onFreeReady();
    KeyNews::changed.raise();
}
