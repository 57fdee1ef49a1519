/*
 * Turns a resource path into a .json file under the root and reads it whole, after checking the
 * path's text.
 */
#include "platform/core/Content.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace zb {

namespace {
bool safeRelative(const std::string& p) {
    // Joining an absolute path to root_ would replace the root altogether.
    if (p.empty() || p.front() == '/') return false;
    for (auto& part : std::filesystem::path(p)) {
        // Whole parts are compared: "a/../b" is refused, "a..b" is accepted.
        if (part == "..") return false;
    }
    return true;
}
}  // namespace

std::filesystem::path Content::pathOf(const std::string& resourcePath) const {
    return root_ / (resourcePath + ".json");
}

bool Content::exists(const std::string& resourcePath) const {
    return safeRelative(resourcePath) && std::filesystem::is_regular_file(pathOf(resourcePath));
}

std::optional<std::string> Content::loadText(const std::string& resourcePath) const {
    if (!safeRelative(resourcePath)) {
        Log::error("content path refused: " + resourcePath);
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, without line-end translation.
    std::ifstream in(pathOf(resourcePath), std::ios::binary);
    if (!in) {
        Log::error("content missing: " + resourcePath);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace zb
