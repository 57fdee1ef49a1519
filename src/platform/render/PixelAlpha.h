#pragma once
#include <cstddef>
#include <cstdint>

namespace zb {

// Shapes blended onto a clear target leave their colour multiplied by their coverage; this undoes
// it (ARGB8888 pixels), so a copy of the target blends onto the screen as the shapes themselves did.
void straightenAlpha(std::uint32_t* pixels, std::size_t count);

}  // namespace zb
