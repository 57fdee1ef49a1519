/*
 * Each check walks the raw bytes of one field and stops at the first broken rule, returning a
 * fixed reason or, for the time, filling `why`. Names and backups share one UTF-8 decoder, which
 * moves forward a whole code point at a time. Level codes and times are read by hand, so signs,
 * leading zeros and trailing characters are refused rather than skipped.
 */
#include "FieldRules.h"

#include <charconv>

namespace zs::rules {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A positive number without a leading zero, at most three digits.
std::size_t readNumber(std::string_view s, std::size_t i) {
    std::size_t j = i;
    while (j < s.size() && isDigit(s[j]) && j - i < 3) ++j;
    // A length of 0 means no number. Of "1234" only three digits are taken, and the caller then
    // refuses the fourth because it expects a dash there.
    if (j == i || s[i] == '0') return 0;
    return j - i;
}

// One code point starting at s[i]; 0 when the bytes there are not well-formed UTF-8.
std::size_t utf8Length(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n = 0;
    if (c < 0x80) {
        cp = c;
        // The caller must pass i below s.size(), as b(i) above is read without a check.
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        // 0xC0 and 0xC1 are left out because they could only start overlong forms, so two-byte
        // results need no range check later.
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop so that a sequence cut off at the end of the text is refused instead
    // of read past.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC starts as 0x02, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The lower bounds refuse code points that would have fitted in fewer bytes, such as E0 80 80
    // for zero.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return n;
}

}  // namespace

bool validUtf8(std::string_view s, std::size_t& count) {
    count = 0;
    char32_t cp = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8Length(s, i, cp);
        // On failure count holds the code points before the bad bytes; an empty text is valid with
        // a count of 0.
        if (n == 0) return false;
        i += n;
        ++count;
    }
    return true;
}

std::string checkName(std::string_view name) {
    if (name.empty()) return "name is empty";
    std::size_t count = 0;
    char32_t cp = 0;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = utf8Length(name, i, cp);
        if (n == 0) return "name is not UTF-8";
        // Control characters, and the few that only ever serve to break out of a quoted string
        // or markup wherever the name is shown or stored next.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF) {
            return "name has a control character";
        }
        if (cp == '\'' || cp == '"' || cp == ';' || cp == '\\' || cp == '`' || cp == '<' || cp == '>') {
            return "name has a character names may not hold";
        }
        i += n;
        // The limit counts code points, not bytes, so 32 three-byte characters, 96 bytes, still
        // pass.
        if (++count > kNameMaxChars) return "name is longer than 32 characters";
    }
    if (name.front() == ' ' || name.back() == ' ') return "name starts or ends with a space";
    return "";
}

std::string checkLevelId(std::string_view id) {
    // "1-3-0" (story) or "b1-3-2" (boss battle): map, level, difficulty.
    std::size_t i = 0;
    if (i < id.size() && id[i] == 'b') ++i;
    const std::size_t map = readNumber(id, i);
    if (map == 0) return "level_id is not a level code";
    i += map;
    if (i >= id.size() || id[i] != '-') return "level_id is not a level code";
    // The increment steps over the dash before the level is read. In "b1-3-2" the map is at 1, the
    // level at 3, and i ends at 4.
    const std::size_t level = readNumber(id, ++i);
    if (level == 0) return "level_id is not a level code";
    i += level;
    // The length is compared first: exactly a dash and one digit must remain, so both reads stay
    // in range and nothing may follow the difficulty.
    if (i + 2 != id.size() || id[i] != '-' || id[i + 1] < '0' || id[i + 1] > '2') {
        return "level_id has no difficulty 0 to 2";
    }
    return "";
}

std::optional<int> parseTime(std::string_view text, std::string& why) {
    // Digits only: "1e9", "+5", " 5", "5.0" and "-1" are all refused.
    if (text.empty() || text.size() > 3) {
        why = "time is not a whole number 0 to 180";
        return std::nullopt;
    }
    for (char c : text) {
        if (!isDigit(c)) {
            why = "time is not a whole number 0 to 180";
            return std::nullopt;
        }
    }
    // "0" itself is accepted, while "05" and "00" are refused, so each time has a single spelling.
    if (text.size() > 1 && text[0] == '0') {
        why = "time is not a whole number 0 to 180";
        return std::nullopt;
    }
    int value = 0;
    // The result needs no error check: the text is one to three digits by now, so the value is at
    // most 999.
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > kTimeMax) {
        why = "time is not a whole number 0 to 180";
        return std::nullopt;
    }
    return value;
}

std::string checkDeviceId(std::string_view id) {
    if (id.size() < kDeviceIdMin || id.size() > kDeviceIdMax) return "device_id must be 16 to 128 characters";
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '_';
        if (!ok) return "device_id may hold letters, digits, '-' and '_' only";
    }
    return "";
}

std::string checkGameId(std::string_view id) {
    if (id.empty() || id.size() > kGameIdMax) return "game_id must be 1 to 64 characters";
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '_';
        if (!ok) return "game_id may hold letters, digits, '-' and '_' only";
    }
    return "";
}

std::string checkBackup(std::string_view data) {
    if (data.empty()) return "dataSave is empty";
    // The size is tested before the UTF-8 scan, which bounds the scan to 65536 bytes.
    if (data.size() > kBackupMaxBytes) return "dataSave is larger than 64 KB";
    std::size_t count = 0;
    if (!validUtf8(data, count)) return "dataSave is not UTF-8";
    return "";
}

}  // namespace zs::rules
