#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "platform/render/Painter.h"

// Text in a window bigger than the canvas is rasterised at the window's scale but measured and
// placed in canvas units, so the layout does not move when the window grows.
TEST(PainterTextScaleTest, ScaledTextKeepsItsCanvasSize) {
    if (!zb::gameFontPath()) GTEST_SKIP() << "no DejaVu font installed";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        zb::Painter p(r);
        const zb::PointF big = p.measure("Zorvik Brawl", 24);
        const zb::PointF small = p.measure("Zorvik Brawl", 12);
        ASSERT_GT(big.x, 0.0f);
        p.setTextScale(2.0f);
        // The same canvas sizes, give or take the font's hinting at the bigger size (a few per
        // cent); the 12 must not come back as the 24 rendered before, though both are 24-pixel
        // rasters now.
        EXPECT_NEAR(p.measure("Zorvik Brawl", 12).x, small.x, small.x * 0.03f);
        EXPECT_NEAR(p.measure("Zorvik Brawl", 24).x, big.x, big.x * 0.03f);
        p.setTextScale(1.0f);
        EXPECT_EQ(p.measure("Zorvik Brawl", 24).x, big.x);
        // Odd scales are snapped to eighths: dragging a window does not rasterise every size.
        p.setTextScale(1.51f);
        EXPECT_EQ(p.textScale(), 1.5f);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
