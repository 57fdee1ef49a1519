#pragma once
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace zb {

// Clips everything below it to its object's rect, for drawing and for pointer hits: the rows of a
// scrolled list that lie outside the view are neither seen nor clickable.
class RectMask : public Component {
public:
    Rect worldRect() const;
};

}  // namespace zb
