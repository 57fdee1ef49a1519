#pragma once
#include <ctime>
#include <optional>
#include <string>

namespace zb {

// The device's local date and time. Game logic reads dates only from here, never the wall clock,
// so tests and replays can pin or move the date.
class DeviceClock {
public:
    // Seconds since the epoch: the real clock, or the pinned value plus any moves.
    std::time_t now() const;
    void pin(std::time_t t) { pinned_ = t; }
    void unpin() { pinned_.reset(); }
    void advance(long long seconds);
    bool pinned() const { return pinned_.has_value(); }

    // Local broken-down time (TZ rules of the process).
    static std::tm toLocal(std::time_t t);
    // Local broken-down time back to seconds; nullopt when the fields name no real moment.
    static std::optional<std::time_t> fromLocal(std::tm tm);

    // A stable identifier of this installation, kept in the data directory.
    std::string deviceId;
    std::string applicationId = "com.zorvik.brawl";

    static DeviceClock& get();

private:
    std::optional<std::time_t> pinned_;
};

}  // namespace zb
