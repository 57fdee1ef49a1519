#pragma once
#include <string>

namespace zb {

// What a failed save means, in words a player can act on, followed by SQLite's own text.
std::string storeErrorWords(int sqliteCode, const std::string& sqliteText);

}  // namespace zb
