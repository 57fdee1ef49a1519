#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace zb {
class Button;
}

// A shop entry's buy button says whether the entry can be bought: an entry whose price no store
// product sells reads "UNAVAILABLE" and cannot be pressed, rather than a button that does nothing.
namespace ShopBuyButton {
inline constexpr const char* kUnavailable = "UNAVAILABLE";
void show(const zb::Ref<zb::Button>& button, bool available, const std::string& label);
// Whether the purchase coordinator has a store product for this real price.
bool sold(int realPrice);
}  // namespace ShopBuyButton
