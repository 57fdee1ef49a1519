/*
 * Renders one frame off screen and saves it as a PNG. A software renderer draws into a memory
 * surface, with the world first, then the canvases, then the advert overlay, so each layer covers
 * the one before. The surface is declared before the renderer so that it outlives it on each
 * return path.
 */
#include "platform/render/CanvasSnapshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>

#include "platform/render/CanvasRenderer.h"
#include "platform/render/HouseAdOverlay.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/RectTransform.h"

namespace zb {

bool writeCanvasSnapshot(const std::filesystem::path& file, std::string& error) {
    // SDL_ttf is started only if nobody has done so yet, and it stays running for later calls.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("text: ") + TTF_GetError();
        return false;
    }
    if (!gameFontPath()) {
        error = "no font: the DejaVu fonts are not installed";
        return false;
    }
    const int w = static_cast<int>(RectTransform::kCanvasWidth);
    const int h = static_cast<int>(RectTransform::kCanvasHeight);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                           SDL_DestroyRenderer);
    if (!renderer) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    {
        // The painter's cached text textures belong to this renderer: it goes first.
        Painter painter(renderer.get());
        WorldRenderer::draw(painter);
        CanvasRenderer::draw(painter);
        HouseAdOverlay::draw(painter);
        painter.endFrame();
    }
    // Presenting flushes the draw commands SDL may still have queued, so the surface holds the
    // whole frame before it is saved.
    SDL_RenderPresent(renderer.get());
    renderer.reset();
    std::error_code ec;
    // A folder that cannot be made is not reported here; the save below then fails and gives the
    // reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = std::string("png: ") + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace zb
