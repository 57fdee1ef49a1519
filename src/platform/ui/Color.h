#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zb {

// An RGBA colour with components in 0..1, as widgets carry it and the renderer reads it.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color rgba(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name ("red", "magenta", ...), in any case.
    // Anything else reads as no colour, so a caller can fall back to showing the text it came from.
    static std::optional<Color> parse(std::string_view text);

    // "#rrggbbaa", lower case: what logs and tests compare.
    std::string toHex() const;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// The relative luminance of the colour's RGB (sRGB, alpha ignored), 0 for black to 1 for white.
float relativeLuminance(Color c);
// How far apart two colours read, from 1 (the same) to 21 (black on white); text wants 4.5 or more.
float contrastRatio(Color a, Color b);

}  // namespace zb
