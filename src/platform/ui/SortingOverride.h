#pragma once
#include "platform/core/Component.h"

namespace zb {

// Draws a widget (and its children) at its own order on its canvas instead of in tree order:
// higher is in front. Guided tours raise the control they talk about above their dimming layer.
class SortingOverride : public Component {
public:
    int order = 0;
};

}  // namespace zb
