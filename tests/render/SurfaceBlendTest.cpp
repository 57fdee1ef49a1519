// Blending straight into a frame's pixels gives what SDL's own blending gives, in both channel orders
// the game meets, inside the rect and clip only.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/SurfaceBlend.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A background with every channel value in it somewhere.
SurfacePtr backdrop(Uint32 format) {
    // Red climbs with x from 0 to 255 at column 95, green with y from 0 to 255 at row 63, and blue
    // wraps round within a byte.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, format), SDL_FreeSurface);
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and may exceed four times the width, so the step to a row is made
        // on a byte pointer before the cast to pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 255 / 95), static_cast<Uint8>(y * 255 / 63),
                                 static_cast<Uint8>((x * 7 + y * 13) & 0xff), 255);
        }
    }
    return s;
}

// Unpacks each pixel through its own surface's format and returns the largest gap in red, green or
// blue; alpha is not compared. Both surfaces must be 32-bit, and b at least as large as a.
int worstDifference(const SDL_Surface& a, const SDL_Surface& b) {
    int worst = 0;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            Uint8 c1[4], c2[4];
            const auto pa = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch)[x];
            const auto pb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch)[x];
            SDL_GetRGB(pa, a.format, &c1[0], &c1[1], &c1[2]);
            SDL_GetRGB(pb, b.format, &c2[0], &c2[1], &c2[2]);
            for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(c1[i] - c2[i]));
        }
    }
    return worst;
}

// Compares whole raw pixels with no tolerance, so both surfaces need the same format.
// SDL_PointInRect leaves out the right and bottom edges: a rect at x 7, 61 wide, covers columns 7
// to 67.
bool sameOutside(const SDL_Surface& a, const SDL_Surface& b, const SDL_Rect& inside) {
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const SDL_Point p{x, y};
            if (SDL_PointInRect(&p, &inside)) continue;
            const auto pa = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch)[x];
            const auto pb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch)[x];
            if (pa != pb) return false;
        }
    }
    return true;
}

// SDL's software renderer blending onto the surface, as the window would draw without the shortcut.
void sdlDraw(SDL_Surface* s, const std::function<void(SDL_Renderer*)>& draw) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    // An ASSERT returns from this helper only, which is why it must be void; the calling test
    // carries on.
    ASSERT_NE(r, nullptr);
    // This mode governs fills and lines. A texture carries its own, so a draw that copies one sets
    // it itself.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    draw(r);
    // SDL may queue draw calls; the flush makes them reach the surface's pixels before the caller
    // compares them.
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
}

TEST(SurfaceBlendTest, AFillBlendsAsTheRendererWouldInsideItsRectOnly) {
    const SDL_Rect rect{7, 5, 61, 43};  // odd sizes: the four-pixel steps and the rest
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
        for (const SDL_Color c : {SDL_Color{0, 0, 0, 153}, SDL_Color{230, 20, 10, 26}, SDL_Color{255, 255, 255, 250},
                                  SDL_Color{40, 200, 90, 128}}) {
            SurfacePtr mine = backdrop(format), theirs = backdrop(format);
            ASSERT_TRUE(zb::blendFill(mine.get(), rect, c));
            sdlDraw(theirs.get(), [&](SDL_Renderer* r) {
                SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
                SDL_RenderFillRect(r, &rect);
            });
            // Each channel may be off by 2, which leaves room for rounding. Black at alpha 153
            // over 255 should leave about 255 * 102 / 255 = 102.
            EXPECT_LE(worstDifference(*mine, *theirs), 2) << SDL_GetPixelFormatName(format) << " alpha " << int(c.a);
            // SDL fills only the rect, so its surface still holds the plain backdrop everywhere
            // else.
            EXPECT_TRUE(sameOutside(*mine, *theirs, rect)) << SDL_GetPixelFormatName(format);
        }
    }
    SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565), SDL_FreeSurface);
    EXPECT_FALSE(zb::blendFill(small.get(), {0, 0, 8, 8}, {0, 0, 0, 128})) << "a format it does not know is left";
}

TEST(SurfaceBlendTest, APictureBlendsAsACopyWouldAndKeepsToTheClip) {
    // Straight alpha from clear to opaque, in every colour.
    const int w = 40, h = 24;
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha goes from 0 in column 0 to 255 in column 39. The colours below stay within
            // their bytes at this size, at most 230 and 234; a larger picture could spill into the
            // next channel.
            const auto a = static_cast<std::uint32_t>(x * 255 / (w - 1));
            picture[static_cast<std::size_t>(y * w + x)] =
                a << 24 | static_cast<std::uint32_t>(y * 10) << 16 | static_cast<std::uint32_t>(x * 6) << 8 | 200u;
        }
    }
    // Unscaled, on whole pixels and wholly inside the backdrop, so only the blending can differ.
    const SDL_FRect to{11.0f, 9.0f, static_cast<float>(w), static_cast<float>(h)};
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32}) {
        for (const float fade : {1.0f, 0.5f}) {
            SurfacePtr mine = backdrop(format), theirs = backdrop(format);
            ASSERT_TRUE(zb::blendPicture(mine.get(), {0, 0, mine->w, mine->h}, picture.data(), w, h, to, fade));
            sdlDraw(theirs.get(), [&](SDL_Renderer* r) {
                SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
                SDL_UpdateTexture(t, nullptr, picture.data(), w * 4);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                // The half is added to round to nearest: a fade of 0.5 becomes 128, and 1.0 stays
                // 255.
                SDL_SetTextureAlphaMod(t, static_cast<Uint8>(fade * 255.0f + 0.5f));
                SDL_RenderCopyF(r, t, nullptr, &to);
                SDL_DestroyTexture(t);
            });
            EXPECT_LE(worstDifference(*mine, *theirs), 3) << SDL_GetPixelFormatName(format) << " fade " << fade;
        }
    }
    // Doubled in size and cut by a clip: each pixel is its nearest source pixel, nothing outside.
    SurfacePtr clipped = backdrop(SDL_PIXELFORMAT_ARGB8888), before = backdrop(SDL_PIXELFORMAT_ARGB8888);
    // Covers columns 60 to 89 and rows 10 to 29, while the doubled picture ends at column 79.
    const SDL_Rect clip{60, 10, 30, 20};
    ASSERT_TRUE(zb::blendPicture(clipped.get(), clip, picture.data(), w, h, {0.0f, 0.0f, 2.0f * w, 2.0f * h}, 1.0f));
    EXPECT_TRUE(sameOutside(*clipped, *before, clip));
    const auto px = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(clipped->pixels) + y * clipped->pitch)[x];
    };
    // Halved, 79 and 29 give source column 39 and row 14, where alpha is already 255. The raw
    // values can be compared because this surface packs its pixels as the picture does.
    EXPECT_EQ(px(79, 29), picture[static_cast<std::size_t>(14 * w + 39)] | 0xff000000u)
        << "an opaque source pixel lands whole";
}

}  // namespace
