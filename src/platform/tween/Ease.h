#pragma once

namespace zb {

// How a tween spreads its way over its time. "In" starts slow, "Out" ends slow, "InOut" both;
// the Back curves overshoot a little (OutBack passes the target and settles back onto it).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

// The share of the way covered at progress t (clamped to [0, 1]); 0 at 0 and 1 at 1 for every curve.
float easeAt(Ease ease, float t);

}  // namespace zb
