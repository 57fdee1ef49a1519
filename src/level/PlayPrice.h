#pragma once

// What starting a level costs in energy, wherever it is started from (its pre-play panel, the
// survival popup, the pause popup's RESTART).
namespace PlayPrice {
// A story or boss level.
inline constexpr int kLevel = 10;
// A survival run.
inline constexpr int kSurvival = 20;
}  // namespace PlayPrice
