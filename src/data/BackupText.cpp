#include "data/BackupText.h"

#include "data/PlayerData.h"

namespace {

// Where the JSON object that opens the text ends (one past its closing brace), or npos.
std::size_t endOfFirstObject(const std::string& text) {
    if (text.empty() || text.front() != '{') return std::string::npos;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character, a quote included
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return i + 1;
            if (depth < 0) return std::string::npos;
        }
    }
    return std::string::npos;
}

// A complete profile text of the hero whose str is `expected`, read into a scratch profile.
bool readsAsProfile(const std::string& part, const std::string& expected, std::string& why) {
    PlayerData scratch;
    scratch.str = expected;
    try {
        scratch.overwriteFromJson(part);
    } catch (const RecordError& e) {
        why = e.what();
        return false;
    }
    if (scratch.str != expected) {
        why = "the profile of " + expected + " holds another hero's profile";
        return false;
    }
    return true;
}

}  // namespace

std::string BackupText::build(const PlayerData& first, const PlayerData& second) {
    return first.toJson() + "&" + second.toJson();
}

std::optional<BackupText::Parts> BackupText::split(const std::string& text) {
    if (text.empty() || text.size() > kMaxSize) return std::nullopt;
    const std::size_t end = endOfFirstObject(text);
    if (end == std::string::npos || end >= text.size() || text[end] != '&') return std::nullopt;
    Parts parts{text.substr(0, end), text.substr(end + 1)};
    if (parts.second.empty()) return std::nullopt;
    return parts;
}

bool BackupText::restore(const std::string& text, PlayerData& first, PlayerData& second, std::string& why) {
    if (text.size() > kMaxSize) {
        why = "the reply is " + std::to_string(text.size()) + " bytes, more than a backup can be";
        return false;
    }
    const auto parts = split(text);
    if (!parts) {
        why = text.empty() ? "the reply is empty" : "the reply is not two profile texts joined by &";
        return false;
    }
    if (!readsAsProfile(parts->first, first.str, why) || !readsAsProfile(parts->second, second.str, why)) return false;
    first.overwriteFromJson(parts->first);
    second.overwriteFromJson(parts->second);
    // Gift arrays of another length (an older game's backup) are made whole, and a level or count out
    // of range brought back, before anyone reads them.
    first.repairLoaded();
    second.repairLoaded();
    first.save();
    second.save();
    return true;
}
