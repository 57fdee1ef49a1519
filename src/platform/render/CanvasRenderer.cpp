#include "platform/render/CanvasRenderer.h"

namespace zb {

void CanvasRenderer::draw(Painter& /*painter*/) {}

}  // namespace zb
