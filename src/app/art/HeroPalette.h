#pragma once
#include "platform/ui/Color.h"

// The heroes' colours, one set each, for every picture of them: the fight sprite, the menu figure,
// the hero choice and the fight's avatar. A hero who changes clothes between screens reads as two
// different people, so every painter of a hero takes its colours from here.
namespace art {

struct HeroPalette {
    zb::Color skin, hair, jacket, trousers, trim, eyes, aura;
};

// Brakkon: a red jacket over navy trousers; the blue of his headband, gloves and shoulder pads.
inline constexpr HeroPalette kBrakkonPalette{
    zb::Color::rgba(0.93f, 0.72f, 0.55f), zb::Color::rgba(0.18f, 0.12f, 0.08f), zb::Color::rgba(0.8f, 0.16f, 0.12f),
    zb::Color::rgba(0.2f, 0.24f, 0.4f),   zb::Color::rgba(0.2f, 0.55f, 0.95f),  zb::Color::rgba(0.1f, 0.1f, 0.15f),
    zb::Color::rgba(1.0f, 0.6f, 0.15f)};

// The princess: violet with gold (crown, belt, cape lining, shoulder trim) and long dark hair.
inline constexpr HeroPalette kPrincessPalette{
    zb::Color::rgba(0.96f, 0.82f, 0.74f), zb::Color::rgba(0.12f, 0.06f, 0.16f), zb::Color::rgba(0.45f, 0.18f, 0.62f),
    zb::Color::rgba(0.22f, 0.1f, 0.32f),  zb::Color::rgba(1.0f, 0.8f, 0.2f),    zb::Color::rgba(0.55f, 0.1f, 0.7f),
    zb::Color::rgba(0.8f, 0.35f, 1.0f)};

// By the save's hero number: 1 is the princess, anything else Brakkon.
inline const HeroPalette& heroPalette(int hero) { return hero == 1 ? kPrincessPalette : kBrakkonPalette; }

}  // namespace art
