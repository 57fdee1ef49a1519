#pragma once
#include <string>
#include <string_view>

namespace zs {

// Lower-case hex of the SHA-256 of the bytes.
std::string sha256Hex(std::string_view bytes);

}  // namespace zs
