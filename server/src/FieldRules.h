#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zs {

// The limits every stored field is held to. Each check returns "" when the value is fine, else a
// short reason for the reply (which never repeats the value: a device id is a secret).
namespace rules {

constexpr std::size_t kNameMaxChars = 32;
constexpr int kTimeMax = 180;
constexpr std::size_t kDeviceIdMin = 16;
constexpr std::size_t kDeviceIdMax = 128;
constexpr std::size_t kGameIdMax = 64;
constexpr std::size_t kBackupMaxBytes = 64 * 1024;
constexpr int kTopRows = 10;

std::string checkName(std::string_view name);
std::string checkLevelId(std::string_view levelId);
// The time as a whole number of seconds, or nullopt (reason in `why`).
std::optional<int> parseTime(std::string_view text, std::string& why);
std::string checkDeviceId(std::string_view deviceId);
std::string checkGameId(std::string_view gameId);
std::string checkBackup(std::string_view data);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. `count` gets the
// number of code points.
bool validUtf8(std::string_view s, std::size_t& count);

}  // namespace rules

}  // namespace zs
