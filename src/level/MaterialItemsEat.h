#pragma once
#include "platform/core/Component.h"

namespace zb {
class Image;
class Text;
}  // namespace zb

// Materials picked up in the level, as a line of the result's reward list: the picture and "+n".
class MaterialItemsEat : public zb::Component {
public:
    zb::Ref<zb::Image> img;
    zb::Ref<zb::Text> numItems;

    // The material at `index` of the definitions (material id - 1) and how many were picked up.
    void show(int index, int num);
};
