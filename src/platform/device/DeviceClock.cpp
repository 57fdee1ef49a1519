/*
 * Supplies the current time, real or pinned, and converts between seconds and local calendar
 * fields; get() returns the clock of the current engine.
 */
#include "platform/device/DeviceClock.h"

#include "platform/core/Engine.h"

namespace zb {

std::time_t DeviceClock::now() const { return pinned_ ? *pinned_ : std::time(nullptr); }

void DeviceClock::advance(long long seconds) {
    // Moving an unpinned clock first freezes it at the present, so time stops running until unpin.
    if (!pinned_) pinned_ = std::time(nullptr);
    *pinned_ += static_cast<std::time_t>(seconds);
}

std::tm DeviceClock::toLocal(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::optional<std::time_t> DeviceClock::fromLocal(std::tm tm) {
    // A negative value makes mktime work out whether daylight saving applies, whatever flag the
    // caller passed.
    tm.tm_isdst = -1;
    const std::tm asked = tm;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime normalises out-of-range fields (Feb 30 becomes Mar 2): such a text names no real date.
    if (tm.tm_mday != asked.tm_mday || tm.tm_mon != asked.tm_mon || tm.tm_year != asked.tm_year) {
        return std::nullopt;
    }
    return t;
}

DeviceClock& DeviceClock::get() { return Engine::current().clock(); }

}  // namespace zb
