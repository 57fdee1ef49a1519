/*
 * Blends a flat colour or a scaled picture straight into the pixels of a 32-bit SDL surface,
 * without the renderer. Both entry points first check the format, then cut the area to what can be
 * seen, and lock the surface only around the loops, after the early returns. Opacity runs from 0
 * to 256 instead of 255, so the division is a shift and full opacity gives exactly the source
 * colour. False means that nothing was drawn; an area or opacity that leaves nothing to draw
 * counts as success.
 */
#include "platform/render/SurfaceBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zb {

namespace {

// Each channel of `d` becomes (d * (256 - a) + s * a) / 256, two channels at a time, eight bits apart.
std::uint32_t blendPixel(std::uint32_t d, std::uint32_t s, std::uint32_t a) {
    // `a` must not exceed 256, or this wraps. The two weights add up to 256, so a channel's sum is
    // at most 255 * 256 = 65280 and cannot spill into its neighbour. For d = 100, s = 200 and a =
    // 128 the result is 150.
    const std::uint32_t ia = 256u - a;
    const std::uint32_t rb = (((d & 0x00ff00ffu) * ia + (s & 0x00ff00ffu) * a) >> 8) & 0x00ff00ffu;
    const std::uint32_t ag = ((((d >> 8) & 0x00ff00ffu) * ia + ((s >> 8) & 0x00ff00ffu) * a) >> 8) & 0x00ff00ffu;
    return rb | (ag << 8);
}

// The same sum over a row, four pixels at a time in 16-bit lanes where SSE2 is there (every
// x86-64), and the rest one by one.
void blendRow(std::uint32_t* row, int n, std::uint32_t src, std::uint32_t a) {
    int i = 0;
#if defined(__SSE2__)
    const std::uint32_t ia = 256u - a;
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(ia));
    // The source's share is the same for every pixel, so it is worked out once. Products reach
    // 65280, which fits an unsigned 16-bit lane, so the low half that mullo keeps is the whole
    // product.
    const __m128i add = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), zero),
                                        _mm_set1_epi16(static_cast<short>(a)));
    for (; i + 4 <= n; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), add), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), add), 8);
        // After the shift each lane is at most 255, so packing does not saturate and the result
        // equals blendPixel's.
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) row[i] = blendPixel(row[i], src, a);
}

}  // namespace

bool blendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4 || !surface->pixels) return false;
    SDL_Rect area{};
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&rect, &bounds, &area)) return true;
    // Stretches 0..255 to 0..256 with rounding: 255 becomes 256, 128 becomes 129 and 0 stays 0.
    const std::uint32_t a = (static_cast<std::uint32_t>(color.a) * 256u + 127u) / 255u;
    if (a == 0) return true;
    // The colour as the surface keeps it, opaque: a surface with its own alpha gets the same
    // "over" sum on it, the way blending onto it would leave it.
    const std::uint32_t src = SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255);
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) return false;
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found in bytes before the
        // cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch) + area.x;
        blendRow(row, area.w, src, a);
    }
    if (locked) SDL_UnlockSurface(surface);
    return true;
}

bool blendPicture(SDL_Surface* surface, const SDL_Rect& clip, const std::uint32_t* pixels, int w, int h,
                  const SDL_FRect& to, float alpha) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4 || !surface->pixels) return false;
    const SDL_PixelFormat& f = *surface->format;
    // The source pixels are ARGB, so the surface must keep its channels in that order or with red
    // and blue swapped, and its alpha, if it has one, in the top byte.
    const bool argb = f.Rmask == 0x00ff0000u && f.Gmask == 0x0000ff00u && f.Bmask == 0x000000ffu;
    const bool abgr = f.Rmask == 0x000000ffu && f.Gmask == 0x0000ff00u && f.Bmask == 0x00ff0000u;
    if ((!argb && !abgr) || (f.Amask != 0 && f.Amask != 0xff000000u)) return false;
    if (w <= 0 || h <= 0 || to.w <= 0.0f || to.h <= 0.0f) return true;
    const std::uint32_t fade = static_cast<std::uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 256.0f + 0.5f);
    if (fade == 0) return true;
    // The pixels whose centres fall inside `to`, as the renderer would pick them.
    const int x0 = std::max(clip.x, static_cast<int>(std::ceil(to.x - 0.5f)));
    const int y0 = std::max(clip.y, static_cast<int>(std::ceil(to.y - 0.5f)));
    const int x1 = std::min({clip.x + clip.w, surface->w, static_cast<int>(std::ceil(to.x + to.w - 0.5f))});
    const int y1 = std::min({clip.y + clip.h, surface->h, static_cast<int>(std::ceil(to.y + to.h - 0.5f))});
    if (x0 >= x1 || y0 >= y1) return true;
    // The source column for each target column is the same in every row, so it is looked up once.
    // Eight source pixels over four target pixels, starting at to.x, pick columns 1, 3, 5 and 7;
    // the clamp catches rounding at the ends.
    std::vector<int> column(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        const int sx = static_cast<int>((static_cast<float>(x) + 0.5f - to.x) * static_cast<float>(w) / to.w);
        column[static_cast<std::size_t>(x - x0)] = std::clamp(sx, 0, w - 1);
    }
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) return false;
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = y0; y < y1; ++y) {
        const int sy = std::clamp(
            static_cast<int>((static_cast<float>(y) + 0.5f - to.y) * static_cast<float>(h) / to.h), 0, h - 1);
        const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(sy) * w;
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = x0; x < x1; ++x) {
            std::uint32_t s = src[column[static_cast<std::size_t>(x - x0)]];
            const std::uint32_t sa = s >> 24;
            if (sa == 0) continue;
            // Adding the top bit turns 255 into 256, so an opaque pixel at full fade reaches the
            // plain store below; at fade 128 it gives 128.
            const std::uint32_t a = ((sa + (sa >> 7)) * fade) >> 8;  // 0..256
            // Swaps red and blue for the other channel order: 0xff112233 becomes 0xff332211.
            if (abgr) s = (s & 0xff00ff00u) | ((s >> 16) & 0xffu) | ((s & 0xffu) << 16);
            // The pixel's own alpha is already in `a`; opaque here, the top byte gets the same
            // "over" sum as the colours.
            s |= 0xff000000u;
            std::uint32_t& d = row[x];
            if (a >= 256) {
                d = s;
                continue;
            }
            d = blendPixel(d, s, a);
        }
    }
    if (locked) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace zb
