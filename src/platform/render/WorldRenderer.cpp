#include "platform/render/WorldRenderer.h"

#include "platform/core/Camera.h"

namespace zb {

void WorldRenderer::draw(Painter& /*painter*/) {}

float WorldRenderer::pixelsPerUnit() {
    const Camera* cam = Camera::main();
    const float size = cam ? cam->orthographicSize : 5.4f;
    return 360.0f / size;
}

}  // namespace zb
