/*
 * Reads and writes level codes and lists the ones that ship. parse takes a code apart and text
 * builds it again, while shipped filters the level list by the definition files present. ranges
 * folds such a list into a short phrase, parsing its codes to find their chapters. quoteShort
 * limits the length of outside text in messages.
 */
#include "app/LevelCode.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/Content.h"

namespace {
// A plain decimal number from 1 to 999.
bool number(const std::string& text, int& out) {
    // Three digits at most keep the conversion below from overflowing, and the front test refuses
    // 0 itself as well as 07.
    if (text.empty() || text.size() > 3 || text.front() == '0') return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    std::from_chars(text.data(), text.data() + text.size(), out);
    return true;
}
}  // namespace

bool LevelCode::parse(const std::string& text, LevelCode& out) {
    LevelCode c;
    std::string rest = text;
    if (!rest.empty() && rest.front() == 'b') {
        c.boss = true;
        rest.erase(0, 1);
    }
    // The first dash splits the code, so 1-2-3 fails: its second half, 2-3, is not a number.
    const auto dash = rest.find('-');
    if (dash == std::string::npos || !number(rest.substr(0, dash), c.map) || !number(rest.substr(dash + 1), c.level)) {
        return false;
    }
    out = c;
    return true;
}

std::string LevelCode::text() const { return (boss ? "b" : "") + std::to_string(map) + "-" + std::to_string(level); }

std::vector<std::string> LevelCode::shipped(bool boss) {
    const zb::Content content{std::filesystem::path(ZB_CONTENT_DIR)};
    std::vector<std::string> codes;
    const auto text = content.loadText("Defs/Levels");
    if (!text) return codes;
    // Without exceptions, a broken text gives a discarded value, which the object test below turns
    // away.
    const auto list = nlohmann::json::parse(*text, nullptr, false);
    if (!list.is_object() || !list.contains(boss ? "boss" : "story")) return codes;
    const auto& kind = list[boss ? "boss" : "story"];
    if (!kind.is_array()) return codes;
    const std::string folder = boss ? "GameData/BBLevel/" : "GameData/LevelData/";
    for (const auto& code : kind) {
        if (code.is_string() && content.exists(folder + code.get<std::string>())) codes.push_back(code);
    }
    return codes;
}

std::string LevelCode::ranges(const std::vector<std::string>& codes) {
    std::string out;
    std::string first, last;
    int chapter = -1;
    auto close = [&] {
        if (first.empty()) return;
        if (!out.empty()) out += ", ";
        out += first == last ? first : first + " to " + last;
    };
    // With 1-1, 1-2, 2-1 the chapter change at 2-1 closes the first range, giving "1-1 to 1-2,
    // 2-1".
    for (const std::string& code : codes) {
        LevelCode c;
        if (!parse(code, c)) continue;
        if (c.map != chapter) {
            close();
            first = code;
            chapter = c.map;
        }
        last = code;
    }
    close();
    return out.empty() ? "none" : out;
}

std::string quoteShort(const std::string& value) {
    constexpr std::size_t kShown = 80;
    if (value.size() <= kShown) return "\"" + value + "\"";
    return "\"" + value.substr(0, kShown) + "...\" (" + std::to_string(value.size()) + " characters)";
}
