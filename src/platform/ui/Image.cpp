/*
 * Keeps an image's fill amount within 0..1.
 */
#include "platform/ui/Image.h"

#include <cmath>

namespace zb {

void Image::setFillAmount(float amount) {
    // NaN fails both comparisons below and would be stored as is.
    if (std::isnan(amount)) amount = 0.0f;
    fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
}

}  // namespace zb
