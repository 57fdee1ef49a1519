/*
 * Refills energy from a start moment kept in the preference store. Each check reads the time since
 * that start, grants at most once, and hands the rest of the period to a countdown routine, which
 * calls the check again when it ends. The stored start, not the routine, decides whether a grant
 * is due.
 */
#include "economy/CountDownEnergy.h"

#include <string>

#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "data/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/store/Quarantine.h"
#include "platform/ui/Text.h"

namespace {

using DateFormat = DatePassHelper::DateFormat;

PlayerData* player() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->playerData.get() : nullptr;
}

void startPeriodNow() {
    DatePassHelper::saveNowToPref(CountDownEnergy::kKey, DateFormat::ddMMyyyyhhmmss);
}

// The unreadable text stays in the save beside the key, so nothing the player had is lost unseen.
void keepAside(const std::string& text, const std::string& why) {
    auto& store = zb::PrefStore::get();
    // A free name is sought from this base, so a copy set aside earlier is not overwritten.
    const std::string base = std::string(CountDownEnergy::kKey) + ".corrupt";
    const std::string copy =
        zb::freeQuarantineName(base, [&](const std::string& k) { return store.hasKey(k); });
    store.setString(copy, text);
    zb::Log::error(std::string("energy refill: stored start cannot be read (") + why + "); kept as " + copy +
                   ", a fresh period starts now");
}

}  // namespace

void CountDownEnergy::start() {
    checkEnergy();
}

void CountDownEnergy::showLabel(bool shown) {
    if (zb::Text* t = countDownText.get()) t->gameObject().setActive(shown);
}

int CountDownEnergy::secondsIntoPeriod() {
    auto& store = zb::PrefStore::get();
    const auto type = store.typeOf(kKey);
    // The stored type is looked at before the value is read as a date, so a number is also kept as
    // text and replaced.
    if (type == zb::PrefStore::Type::Int || type == zb::PrefStore::Type::Float) {
        const std::string text = type == zb::PrefStore::Type::Int ? std::to_string(store.getInt(kKey))
                                                                  : std::to_string(store.getFloat(kKey));
        keepAside(text, "a number where a date belongs");
        startPeriodNow();
        return 0;
    }
    const std::string text = DatePassHelper::getDateStringFromPref(kKey);
    if (text.empty()) {
        startPeriodNow();
        return 0;
    }
    int elapsed = 0;
    try {
        elapsed = DatePassHelper::getSecPassed(kKey);
    } catch (const DateParseError& e) {
        keepAside(text, e.what());
        startPeriodNow();
        return 0;
    }
    if (elapsed < 0) {
        // Widened before the sign is flipped, since the lowest int has no positive counterpart.
        zb::Log::info("energy refill: stored start " + text + " lies " +
                      std::to_string(-static_cast<long long>(elapsed)) +
                      " s ahead of the device clock; a fresh period starts now");
        startPeriodNow();
        return 0;
    }
    return elapsed;
}

// Loops at most twice. With energy 60 and 750 s elapsed, the first pass restarts the period and
// grants 10; the second finds about 0 s elapsed and starts a countdown of 300. The remaining 450 s
// earn nothing.
void CountDownEnergy::checkEnergy() {
    // A check made while a countdown runs replaces it.
    if (countdown_) stopRoutine(countdown_);
    countdown_ = {};
    bool granted = false;
    while (true) {
        PlayerData* p = player();
        if (!p) return;
        if (p->energy >= kCap) {
            showLabel(false);
            return;
        }
        showLabel(true);
        const int elapsed = secondsIntoPeriod();
        // One grant per check: the period restarts with it, so a second one is never due at once.
        if (elapsed >= kPeriodSeconds && !granted) {
            startPeriodNow();
            p->addEnergy(kAmount);
            granted = true;
            continue;
        }
        // A full period or more can be left here only after a grant in this same check; a whole
        // new period is then counted instead of a negative rest.
        const int remaining = elapsed < kPeriodSeconds ? kPeriodSeconds - elapsed : kPeriodSeconds;
        countdown_ = startRoutine(countDown(remaining));
        return;
    }
}

// Counts one-second waits, which may drift from the clock. The check at the end reads the stored
// start again, so if only 298 s have really passed, it counts 2 more.
zb::Routine CountDownEnergy::countDown(int remaining) {
    while (remaining > 0) {
        if (zb::Text* t = countDownText.get()) t->setText(DatePassHelper::splitSecondToString(remaining));
        co_await zb::Wait(1.0f);
        --remaining;
    }
    // This routine ends here; the check may start the next one.
    countdown_ = {};
    // The handle was emptied first because the check stops whatever countdown it finds there,
    // which would be this very routine.
    checkEnergy();
}
