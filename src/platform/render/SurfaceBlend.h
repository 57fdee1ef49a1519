#pragma once
#include <SDL.h>

#include <cstdint>

namespace zb {

// A see-through plain colour blended straight into a 32-bit surface's pixels: a popup's dimming over
// the whole screen is the largest thing a frame draws, and SDL's software blending takes 3 ns a pixel
// for it. This does the same sum a whole pixel at a time. False when the surface is not one this
// knows (not 4 bytes a pixel): the caller draws the fill through the renderer.
bool blendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);

// A picture (ARGB8888, straight alpha, `w` x `h`) stretched over `to` by nearest pixels and blended
// into the surface inside `clip`, faded by `alpha`. False when the surface's channels are not laid
// out as this knows (32-bit with red and blue at bits 16 and 0, either way round).
bool blendPicture(SDL_Surface* surface, const SDL_Rect& clip, const std::uint32_t* pixels, int w, int h,
                  const SDL_FRect& to, float alpha);

}  // namespace zb
