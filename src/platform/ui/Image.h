#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace zb {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };

// How a Filled image shows a part of itself: a bar along one axis, or a sweep about a corner,
// an edge's middle or the centre (cooldowns).
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture on the canvas. There are no image files: the renderer draws the picture from its id.
class Image : public Graphic {
public:
    std::string sprite;  // picture id; empty draws a plain rectangle in the colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Bars: 0 the left or bottom end, 1 the right or top. Radial90: the corner it
    // turns about, 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180: the edge whose
    // middle it turns about, 0 bottom, 1 left, 2 top, 3 right. Radial360: the direction the sweep
    // starts from, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    // 0..1; values outside are clamped, a NaN reads as empty.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace zb
