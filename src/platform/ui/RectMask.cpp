/*
 * Takes the mask's clip area from the RectTransform on the same object.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/GameObject.h"

namespace zb {

Rect RectMask::worldRect() const {
    const auto* rt = getComponent<RectTransform>();
    return rt ? rt->worldRect() : Rect{};
}

}  // namespace zb
