/*
 * Turns a recorded run into JSON text and back, checking it field by field on the way in. save
 * writes toText through the atomic writer; load tests the file's kind and size, reads it whole and
 * passes it to fromText. The readers there share one error string: the first failure fills it and
 * ends the parse. fromText works on a local ReplayFile and assigns the caller's only at the end,
 * so a refused text changes nothing there. comparable gives result lines the form in which they
 * are stored.
 */
#include "app/ReplayFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "app/LevelCode.h"
#include "app/TextFile.h"

namespace {

using Json = nlohmann::ordered_json;

// A member of the given kind, or a reason why not.
bool member(const Json& obj, const char* key, const char* where, std::string& error) {
    if (!obj.contains(key)) {
        error = std::string(where) + " has no \"" + key + "\"";
        return false;
    }
    return true;
}

// The bounds are inclusive. After a range failure out may already hold the refused value, so
// callers use it only on success.
bool readInt(const Json& obj, const char* key, long long lo, long long hi, long long& out, std::string& error,
             const char* where = "the replay") {
    if (!member(obj, key, where, error)) return false;
    const Json& v = obj[key];
    if (!v.is_number_integer()) {
        error = std::string("\"") + key + "\" in " + where + " is not a whole number";
        return false;
    }
    // Unsigned values above the signed range do not fit any field here.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        error = std::string("\"") + key + "\" in " + where + " is out of range";
        return false;
    }
    out = v.get<long long>();
    if (out < lo || out > hi) {
        error = std::string("\"") + key + "\" in " + where + " is out of range: " + std::to_string(out);
        return false;
    }
    return true;
}

bool readString(const Json& obj, const char* key, std::string& out, std::string& error, const char* where) {
    if (!member(obj, key, where, error)) return false;
    if (!obj[key].is_string()) {
        error = std::string("\"") + key + "\" in " + where + " is not a text";
        return false;
    }
    out = obj[key].get<std::string>();
    return true;
}

// Any mode other than boss or survival counts as story; fromText has refused unknown names before
// it asks.
int modeNumber(const std::string& mode) { return mode == "boss" ? 1 : mode == "survival" ? 2 : 0; }

}  // namespace

// ordered_json writes members in the order they are set here, so the same run gives the same text.
std::string ReplayFile::toText() const {
    Json j;
    j["version"] = version;
    j["seed"] = seed;
    j["clockStart"] = static_cast<long long>(clockStart);
    j["utcOffset"] = utcOffset;
    Json sel;
    sel["mode"] = mode;
    sel["level"] = level;
    sel["map"] = map;
    sel["levelNumber"] = levelNumber;
    sel["difficulty"] = difficulty;
    sel["hero"] = hero;
    sel["numModeGame"] = numModeGame;
    j["selection"] = std::move(sel);
    j["runs"] = runs;
    j["maxSeconds"] = maxSeconds;
    Json list = Json::array();
    for (const PlayerCommand& c : commands) {
        Json entry = Json::array({c.frame, c.name});
        // A zero argument is left out, and reading such a pair leaves arg at its default.
        if (c.arg != 0) entry.push_back(c.arg);
        list.push_back(std::move(entry));
    }
    j["commands"] = std::move(list);
    Json lines = Json::array();
    // Each result must be JSON: comparable hands back any other text unchanged, and this parse
    // throws on it.
    for (const std::string& r : results) lines.push_back(Json::parse(comparable(r)));
    j["results"] = std::move(lines);
    return j.dump() + "\n";
}

// Member order is kept, so two lines with equal members in a different order still compare as
// different.
std::string ReplayFile::comparable(const std::string& line) {
    Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return line;
    j.erase("wall_ms");
    return j.dump();
}

bool ReplayFile::fromText(const std::string& text, ReplayFile& out, std::string& error) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not a JSON text";
        return false;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    ReplayFile r;
    long long n = 0;
    // The version is read first and over the full int range, so a file of another format is
    // reported as such and not as out of range or short of a field.
    if (!readInt(j, "version", INT32_MIN, INT32_MAX, n, error)) return false;
    if (n != kVersion) {
        error = "made by another version of the game (replay version " + std::to_string(n) + "; this game plays " +
                std::to_string(kVersion) + ")";
        return false;
    }
    // The bound is the signed maximum because readInt passes values as long long.
    if (!readInt(j, "seed", 0, INT64_MAX, n, error)) return false;
    r.seed = static_cast<std::uint64_t>(n);
    // A device clock between the years 2000 and 2200: anything else makes dates no calendar has.
    if (!readInt(j, "clockStart", kEarliestClock, kLatestClock, n, error)) return false;
    r.clockStart = static_cast<std::time_t>(n);
    if (!readInt(j, "utcOffset", -86400, 86400, n, error)) return false;
    r.utcOffset = static_cast<long>(n);

    if (!member(j, "selection", "the replay", error)) return false;
    const Json& sel = j["selection"];
    if (!sel.is_object()) {
        error = "\"selection\" is not an object";
        return false;
    }
    const char* where = "the selection";
    if (!readString(sel, "mode", r.mode, error, where)) return false;
    if (r.mode != "story" && r.mode != "boss" && r.mode != "survival") {
        error = "unknown mode in the selection: " + quoteShort(r.mode);
        return false;
    }
    if (!readString(sel, "level", r.level, error, where)) return false;
    // Shares n, error and where with the code around it; the || chain below stops at the first bad
    // field, so its reason stays in error.
    const auto field = [&](const char* key, long long lo, long long hi, int& to) {
        if (!readInt(sel, key, lo, hi, n, error, where)) return false;
        to = static_cast<int>(n);
        return true;
    };
    if (!field("map", 1, 1000, r.map) || !field("levelNumber", 1, 1000, r.levelNumber) ||
        !field("difficulty", 0, 2, r.difficulty) || !field("hero", 0, 1, r.hero) ||
        !field("numModeGame", 0, 2, r.numModeGame)) {
        return false;
    }
    // The mode is stored twice, as a name and as a number, and both must agree: boss with 2 is
    // refused.
    if (r.numModeGame != modeNumber(r.mode)) {
        error = "the selection's numModeGame does not match its mode";
        return false;
    }
    if (!readInt(j, "runs", 1, 1000000, n, error)) return false;
    r.runs = static_cast<int>(n);
    if (!readInt(j, "maxSeconds", 1, 100000000, n, error)) return false;
    r.maxSeconds = static_cast<int>(n);

    if (!member(j, "commands", "the replay", error)) return false;
    const Json& list = j["commands"];
    if (!list.is_array()) {
        error = "\"commands\" is not a list";
        return false;
    }
    r.commands.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        // Messages count commands from 1, so list[0] is command 1.
        const std::string at = "command " + std::to_string(i + 1);
        // The size is tested before the elements, so e[2] is read only when there are three;
        // indexing a const array past its end is undefined.
        const bool shaped = e.is_array() && (e.size() == 2 || e.size() == 3) && e[0].is_number_integer() &&
                            e[1].is_string() && (e.size() == 2 || e[2].is_number_integer());
        if (!shaped) {
            error = at + " is not [frame, name] or [frame, name, number]";
            return false;
        }
        PlayerCommand c;
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // kind has its own test: too large for the first, below zero for the second.
        if (e[0].is_number_unsigned() ? e[0].get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)
                                      : e[0].get<long long>() < 0) {
            error = at + " has a frame out of range";
            return false;
        }
        c.frame = e[0].get<std::int64_t>();
        c.name = e[1].get<std::string>();
        if (e.size() == 3) {
            const long long arg = e[2].get<long long>();
            if (arg < INT32_MIN || arg > INT32_MAX) {
                error = at + " has a number out of range";
                return false;
            }
            c.arg = static_cast<int>(arg);
        }
        if (!PlayerCommands::known(c.name, c.arg)) {
            error = at + " is no command of a level: " + quoteShort(c.name) +
                    (c.arg ? " " + std::to_string(c.arg) : "");
            return false;
        }
        // Equal frames are allowed, going back is not: frames 5, 5, 7 pass, while 5, 4 is refused.
        if (!r.commands.empty() && c.frame < r.commands.back().frame) {
            error = at + " comes before the one above it";
            return false;
        }
        r.commands.push_back(std::move(c));
    }
    if (!member(j, "results", "the replay", error)) return false;
    const Json& lines = j["results"];
    if (!lines.is_array()) {
        error = "\"results\" is not a list";
        return false;
    }
    for (const Json& line : lines) {
        if (!line.is_object()) {
            error = "a result in \"results\" is not an object";
            return false;
        }
        // Dumped compactly in the file's member order, the same form comparable returns.
        r.results.push_back(line.dump());
    }
    out = std::move(r);
    return true;
}

bool ReplayFile::save(const std::filesystem::path& file, std::string& error) const {
    return writeTextAtomically(file, toText(), error);
}

bool ReplayFile::load(const std::filesystem::path& file, ReplayFile& out, std::string& error) {
    std::error_code ec;
    // With the error code a failed lookup gives false and does not throw; a directory fails here
    // too.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no replay file " + file.string();
        return false;
    }
    // A recorded run is a few hundred kilobytes; a huge file is no replay and is not read into memory.
    if (const auto size = std::filesystem::file_size(file, ec); ec || size > kMaxBytes) {
        // The shift turns bytes into whole megabytes: 16777216 becomes 16.
        error = "replay file " + file.string() + " is larger than " + std::to_string(kMaxBytes >> 20) + " MB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file leaves text empty, and fromText then refuses it as no JSON.
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        error = "cannot read the replay file " + file.string();
        return false;
    }
    if (!fromText(text.str(), out, error)) {
        error = "replay file " + file.string() + ": " + error;
        return false;
    }
    return true;
}
