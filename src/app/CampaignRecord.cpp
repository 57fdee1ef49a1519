/*
 * Turns a campaign record into one line of JSON and back, and carries that text to and from files.
 * Reading is strict: fields are checked for presence, type and range one after another, and the
 * first fault ends the read with its reason. The values gather in a local record that replaces the
 * caller's only when all checks have passed. Parsing runs without exceptions, so malformed text is
 * handled as an ordinary failed check.
 */
#include "app/CampaignRecord.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/TextFile.h"

namespace {

using Json = nlohmann::ordered_json;

// Fills the output only after a complete read. An empty file counts as read and gives an empty
// text, which the JSON parse then turns down.
bool readText(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    out = text.str();
    return true;
}

// The type is checked before the value is taken, so a fraction or a string is refused rather than
// converted. When the range check fails, the output already holds the refused number, so callers
// must stop on false.
bool readInt(const Json& j, const char* key, long long lo, long long hi, long long& out, std::string& error) {
    if (!j.contains(key) || !j[key].is_number_integer()) {
        error = std::string("\"") + key + "\" is missing or not a whole number";
        return false;
    }
    // The parser keeps large positive numbers as unsigned. Without this test 9223372036854775808
    // would turn negative when read as signed, and the message below would show the wrong number.
    if (j[key].is_number_unsigned() && j[key].get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        error = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = j[key].get<long long>();
    if (out < lo || out > hi) {
        error = std::string("\"") + key + "\" is out of range: " + std::to_string(out);
        return false;
    }
    return true;
}

}  // namespace

std::string CampaignRecord::toText() const {
    Json j;
    j["version"] = version;
    j["kind"] = kKind;
    j["seed"] = seed;
    j["firstDay"] = static_cast<long long>(firstDay);
    j["utcOffset"] = utcOffset;
    j["hero"] = hero;
    j["days"] = days;
    j["policy"] = policy;
    j["maxSurvivalSeconds"] = maxSurvivalSeconds;
    Json list = Json::array();
    for (const PlayerCommand& c : commands) {
        Json entry = Json::array({c.frame, c.name});
        // An argument of 0 is left out, giving [frame, name]. fromText puts the 0 back when it
        // finds two items instead of three.
        if (c.arg != 0) entry.push_back(c.arg);
        list.push_back(std::move(entry));
    }
    j["commands"] = std::move(list);
    Json printed = Json::array();
    for (const std::string& l : lines) printed.push_back(l);
    j["lines"] = std::move(printed);
    return j.dump() + "\n";
}

bool CampaignRecord::fromText(const std::string& text, CampaignRecord& out, std::string& error) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // The kind comes before the version, so another sort of JSON file is called that and not an
    // outdated record.
    if (!j.contains("kind") || j["kind"] != kKind) {
        error = "not a campaign record";
        return false;
    }
    CampaignRecord r;
    long long n = 0;
    if (!readInt(j, "version", INT32_MIN, INT32_MAX, n, error)) return false;
    if (n != kVersion) {
        error = "made by another version of the game (campaign record version " + std::to_string(n) + ")";
        return false;
    }
    if (!readInt(j, "seed", 0, INT64_MAX, n, error)) return false;
    r.seed = static_cast<std::uint64_t>(n);
    if (!readInt(j, "firstDay", 0, INT64_MAX, n, error)) return false;
    r.firstDay = static_cast<std::time_t>(n);
    if (!readInt(j, "utcOffset", -86400, 86400, n, error)) return false;
    r.utcOffset = static_cast<long>(n);
    if (!readInt(j, "hero", 0, 1, n, error)) return false;
    r.hero = static_cast<int>(n);
    if (!readInt(j, "days", 1, 10000, n, error)) return false;
    r.days = static_cast<int>(n);
    if (!readInt(j, "maxSurvivalSeconds", 1, 100000000, n, error)) return false;
    r.maxSurvivalSeconds = static_cast<int>(n);
    if (!j.contains("policy") || !j["policy"].is_string()) {
        error = "\"policy\" is missing or not a text";
        return false;
    }
    r.policy = j["policy"].get<std::string>();
    if (!j.contains("commands") || !j["commands"].is_array() || !j.contains("lines") || !j["lines"].is_array()) {
        error = "\"commands\" or \"lines\" is missing or not a list";
        return false;
    }
    std::int64_t lastFrame = 0;
    for (const Json& c : j["commands"]) {
        // The order of these tests matters: the size is known before an item is indexed, and the
        // types before a value is read.
        const bool shaped = c.is_array() && (c.size() == 2 || c.size() == 3) && c[0].is_number_integer() &&
                            c[1].is_string() && (c.size() == 2 || c[2].is_number_integer());
        // Several commands may share a frame, so 5, 5, 9 passes while 5, 4 fails. As the
        // comparison starts from 0, a negative first frame fails too.
        if (!shaped || c[0].get<std::int64_t>() < lastFrame) {
            error = "a command is not [frame, name] or [frame, name, arg] in frame order";
            return false;
        }
        PlayerCommand pc;
        pc.frame = lastFrame = c[0].get<std::int64_t>();
        pc.name = c[1].get<std::string>();
        pc.arg = c.size() == 3 ? c[2].get<int>() : 0;
        r.commands.push_back(std::move(pc));
    }
    for (const Json& l : j["lines"]) {
        if (!l.is_string()) {
            error = "a line is not a text";
            return false;
        }
        r.lines.push_back(l.get<std::string>());
    }
    // The only write to the caller's record, so each earlier return leaves it as it was.
    out = std::move(r);
    return true;
}

bool CampaignRecord::save(const std::filesystem::path& file, std::string& error) const {
    return writeTextAtomically(file, toText(), error);
}

bool CampaignRecord::load(const std::filesystem::path& file, CampaignRecord& out, std::string& error) {
    std::string text;
    if (!readText(file, text)) {
        error = "cannot read the campaign record " + file.string();
        return false;
    }
    if (!fromText(text, out, error)) {
        // The reason from fromText is kept and the file's name put before it.
        error = "campaign record " + file.string() + ": " + error;
        return false;
    }
    return true;
}

// Neither the version nor the other fields are looked at, so a record of another version still
// counts as a campaign and load can then give the exact reason for refusing it.
bool CampaignRecord::holdsCampaign(const std::filesystem::path& file) {
    std::string text;
    if (!readText(file, text)) return false;
    const Json j = Json::parse(text, nullptr, false);
    return j.is_object() && j.contains("kind") && j["kind"] == kKind;
}
