#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace zbtest {

// Every stored record of the save in `dir`: key to its type and value as text ("int 3",
// "string {...}"), read by an engine of its own that is gone again when this returns.
std::map<std::string, std::string> storedPrefs(const std::filesystem::path& dir);

}  // namespace zbtest
