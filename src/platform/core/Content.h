#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace zb {

// Authored data by resource path: "GameData/LevelData/1-1" is content/GameData/LevelData/1-1.json.
class Content {
public:
    explicit Content(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path pathOf(const std::string& resourcePath) const;
    // The text of a resource; nullopt (and an error in the log) when it is missing or the path
    // tries to leave the content folder.
    std::optional<std::string> loadText(const std::string& resourcePath) const;
    bool exists(const std::string& resourcePath) const;

private:
    std::filesystem::path root_;
};

}  // namespace zb
