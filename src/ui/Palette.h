#pragma once
#include "platform/ui/Color.h"

// The shared palette of the menus and of the popups the fight builds itself (the round banner,
// the level-up popup, the developers' enemy list); the scenes reach it as scenes/SceneStyle.h.
namespace SceneStyle {
inline constexpr zb::Color kBackdrop = zb::Color::rgba(0.08f, 0.09f, 0.16f);
inline constexpr zb::Color kPanel = zb::Color::rgba(0.14f, 0.16f, 0.27f, 0.95f);
// For a panel opened over another panel, whose buttons would show through the usual 5 %.
inline constexpr zb::Color kPanelSolid = zb::Color::rgba(0.14f, 0.16f, 0.27f);
inline constexpr zb::Color kPanelLight = zb::Color::rgba(0.22f, 0.25f, 0.40f, 0.95f);
inline constexpr zb::Color kDim = zb::Color::rgba(0.0f, 0.0f, 0.0f, 0.7f);
inline constexpr zb::Color kGold = zb::Color::rgba(1.0f, 0.82f, 0.25f);
inline constexpr zb::Color kRuby = zb::Color::rgba(0.95f, 0.25f, 0.40f);
inline constexpr zb::Color kEnergy = zb::Color::rgba(0.35f, 0.85f, 1.0f);
inline constexpr zb::Color kBarBack = zb::Color::rgba(0.05f, 0.05f, 0.08f);
inline constexpr zb::Color kExp = zb::Color::rgba(0.45f, 0.95f, 0.35f);
// The key hints at the foot of a screen: readable, but quieter than what they explain.
inline constexpr zb::Color kHint = zb::Color::rgba(0.72f, 0.74f, 0.85f);
// Text on the bright gold faces of buttons and level stones: light or saturated colours vanish there.
inline constexpr zb::Color kInk = zb::Color::black();
// A figure in energy on a gold button: the energy blue, darkened until it reads there.
inline constexpr zb::Color kEnergyInk = zb::Color::rgba(0.05f, 0.22f, 0.45f);
// A ruby price on a gold button, likewise.
inline constexpr zb::Color kRubyInk = zb::Color::rgba(0.55f, 0.0f, 0.15f);
}  // namespace SceneStyle
