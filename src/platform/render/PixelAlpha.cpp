/*
 * Converts premultiplied pixels to straight alpha in place, dividing each colour channel by alpha.
 */
#include "platform/render/PixelAlpha.h"

#include <algorithm>

namespace zb {

void straightenAlpha(std::uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t px = pixels[i];
        const std::uint32_t a = px >> 24;
        // Zero cannot be divided by, and 255 would change nothing.
        if (a == 0 || a == 255) continue;
        // Rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255u, (c * 255u + a / 2u) / a); };
        pixels[i] = (a << 24) | (un((px >> 16) & 0xffu) << 16) | (un((px >> 8) & 0xffu) << 8) | un(px & 0xffu);
    }
}

}  // namespace zb
