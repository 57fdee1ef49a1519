/*
 * Decides per address whether a request may pass, by spending one token from that address's
 * bucket. Tokens are topped up from the time elapsed when a request arrives, so no timer is
 * needed. One mutex covers the table and the sweep that allow starts now and then.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace zs {

// A burst below 1 would never hold the whole token a request costs.
RateLimiter::RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(std::max(1.0, burst)) {}

bool RateLimiter::allow(const std::string& address) { return allow(address, Clock::now()); }

bool RateLimiter::allow(const std::string& address, Clock::time_point now) {
    if (perSecond_ <= 0) return true;
    std::lock_guard lock(mutex_);
    if (now - lastSweep_ > std::chrono::seconds(60) || buckets_.size() > 100000) forgetFull(now);
    auto [it, fresh] = buckets_.try_emplace(address, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        // At 20 per second, 50 ms add one token; burst_ caps the sum.
        const double elapsed = std::chrono::duration<double>(now - b.at).count();
        b.tokens = std::min(burst_, b.tokens + elapsed * perSecond_);
        b.at = now;
    }
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
}

void RateLimiter::forgetFull(Clock::time_point now) {
    lastSweep_ = now;
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        const double elapsed = std::chrono::duration<double>(now - it->second.at).count();
        // A full bucket equals the fresh one try_emplace would make, so erasing it changes no
        // decision.
        if (it->second.tokens + elapsed * perSecond_ >= burst_) {
            it = buckets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zs
