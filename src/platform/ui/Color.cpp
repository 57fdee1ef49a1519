/*
 * Turns colour text into RGBA floats and back, and measures how well two colours read against each
 * other. Color::parse sends text starting with '#' to parseHex and looks up the rest in kNamed
 * through fromRgb; either path gives no colour on a mismatch. Contrast is built on
 * relativeLuminance, and nothing here keeps state between calls.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace zb {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    unsigned rgb;
};

// The usual web colour names; the game's texts use red, yellow, magenta, blue, green and white.
constexpr std::array<Named, 23> kNamed{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

Color fromRgb(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// Takes the digits without the '#'. Alpha stays 1 unless a fourth component is given, and one bad
// digit rejects the whole text.
std::optional<Color> parseHex(std::string_view digits) {
    std::array<int, 8> v{};
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        v[i] = hexDigit(digits[i]);
        if (v[i] < 0) return std::nullopt;
    }
    std::array<float, 4> c{1.0f, 1.0f, 1.0f, 1.0f};
    if (digits.size() <= 4) {
        // A short digit stands for itself doubled, and 17 does that: 8 becomes 136 (0x88) and f
        // becomes 255.
        for (std::size_t i = 0; i < digits.size(); ++i) c[i] = static_cast<float>(v[i] * 17) / 255.0f;
    } else {
        for (std::size_t i = 0; i < digits.size() / 2; ++i) {
            c[i] = static_cast<float>(v[2 * i] * 16 + v[2 * i + 1]) / 255.0f;
        }
    }
    return Color{c[0], c[1], c[2], c[3]};
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Spaces are not trimmed, so " red" matches no name.
    if (text.front() == '#') return parseHex(text.substr(1));
    std::string lower;
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which bytes of non-ASCII text can be.
    for (char ch : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& n : kNamed) {
        if (n.name == lower) return fromRgb(n.rgb, 1.0f);
    }
    return std::nullopt;
}

// Components are clamped, then rounded to the nearest byte, so 0.5 gives 127.5 and prints as 80.
std::string Color::toHex() const {
    auto byte = [](float f) {
        const float c = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
        return static_cast<unsigned>(std::lround(c * 255.0f));
    };
    // Exactly '#', eight digits and the terminating zero.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

float relativeLuminance(Color c) {
    const auto linear = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        // Undoes the sRGB curve, because the weights below apply to linear light.
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(Color a, Color b) {
    const float la = relativeLuminance(a);
    const float lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black is 1.05 / 0.05 = 21.
    // Argument order does not matter.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace zb
