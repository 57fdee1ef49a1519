#pragma once
#include <filesystem>
#include <string>

// Writes `text` to `file` through a ".part" file renamed over it, so a crash or a full disk never
// leaves half a file where a whole one stood. False, with the reason in `error`, when it fails.
bool writeTextAtomically(const std::filesystem::path& file, const std::string& text, std::string& error);
