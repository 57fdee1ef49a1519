/*
 * Reads the wall clock as whole microseconds and turns such a count into UTC text, cut to the
 * second.
 */
#include "Store.h"

#include <chrono>
#include <ctime>

namespace zs {

Micros nowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::string utcText(Micros t) {
    // The division drops the fraction: 1999999 gives second 1.
    const std::time_t secs = static_cast<std::time_t>(t / 1000000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

}  // namespace zs
