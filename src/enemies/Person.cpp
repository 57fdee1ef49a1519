/*
 * Keeps the sign of a visual's x scale in step with its facing.
 */
#include "enemies/Person.h"

#include <cmath>

void Person::setFacing(zb::Transform& visual, zb::Vec3 rotation) {
    visual.localEulerAngles = rotation;
    // The size is taken without its sign, so setting the same facing twice does not flip it back.
    const float sx = std::fabs(visual.localScale.x);
    visual.localScale.x = isTurned(visual) ? -sx : sx;
}

bool Person::isTurned(const zb::Transform& visual) {
    // Angles of -180 and 540 both come out as 180 and count as turned.
    const float y = std::fmod(std::fabs(visual.localEulerAngles.y), 360.0f);
    return y > 90.0f && y < 270.0f;
}
