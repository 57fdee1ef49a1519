/*
 * Maps a tween's progress to the share of the way covered, with one closed formula per curve and
 * no state between calls.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace zb {

namespace {
constexpr float kHalfPi = 1.57079632679489662f;
constexpr float kPi = 3.14159265358979324f;
// The usual overshoot of the Back curves: about 10 % past the end.
constexpr float kBack = 1.70158f;
}  // namespace

float easeAt(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1.0f) return 1.0f;  // exact, whatever the curve's rounding
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // The second half mirrors the first: u falls from 1 at t = 0.5 to 0 at the end, so t =
            // 0.75 gives u = 0.5 and a share of 0.875.
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u / 2.0f;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * kPi)) / 2.0f;
        case Ease::InBack:
            // Below zero until t is about 0.63, so the move first backs away from its start: t =
            // 0.5 gives about -0.088.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // InBack mirrored, with u running from -1 to 0: t = 0.5 gives about 1.088.
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
    }
    return t;
}

}  // namespace zb
