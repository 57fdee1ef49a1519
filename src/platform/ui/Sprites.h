#pragma once
#include <string>

#include "platform/core/Transform.h"

namespace zb {

class Image;

// Native sizes of the pictures, in canvas units. Pictures are drawn from their ids, so there is no
// file to measure: the sizes that matter are registered, and any other picture has the default size.
class Sprites {
public:
    static constexpr Vec2 kDefaultSize{100.0f, 100.0f};

    static void registerSize(const std::string& id, Vec2 size);
    static Vec2 nativeSize(const std::string& id);
    // Sizes the image's rect to its picture's native size and returns that size.
    static Vec2 setNativeSize(Image& image);

    static void restoreInitialValues();
};

}  // namespace zb
