/*
 * Each call turns a parsed form into a Reply in the same order: field names first, then values,
 * and only then the store. That order matters because the later steps read fields by index. Saves
 * and scores go through the commit queue and answer 503 when the write fails, while backups and
 * leaderboards are read straight from the store. A broken field rule comes back as a 400 with its
 * reason.
 */
#include "Endpoints.h"

#include "FieldRules.h"
#include "Sha256.h"

namespace zs {

namespace {

Reply refuse(std::string why) { return Reply{400, "refused: " + why + "\n"}; }

Reply notStored() { return Reply{503, "refused: the store is unavailable, try again later\n"}; }

// The loop variable is unsigned so that bytes from 0x80 up don't compare as negative and fall into
// the control branch; they are copied as they are, which keeps UTF-8 names intact.
void appendJsonString(std::string& out, const std::string& s) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

// The game's identifier of the player's backup is a secret: only its digest is kept or compared.
std::string checkBackupKey(const FormFields& f) {
    // Reads f[0] and f[1] unchecked, so callers must have passed hasExactly first.
    if (std::string why = rules::checkGameId(f[0].second); !why.empty()) return why;
    return rules::checkDeviceId(f[1].second);
}

}  // namespace

Reply Endpoints::saveData(const FormFields& f) {
    if (!hasExactly(f, {"game_id", "device_id", "dataSave"})) {
        return refuse("the fields must be game_id, device_id, dataSave, in that order, once each");
    }
    if (std::string why = checkBackupKey(f); !why.empty()) return refuse(why);
    if (std::string why = rules::checkBackup(f[2].second); !why.empty()) return refuse(why);
    // The queue's write blocks until the commit is settled, so "success" below is sent only for a
    // stored backup.
    if (!writes_.write(BackupWrite{f[0].second, sha256Hex(f[1].second), f[2].second, nowMicros()})) {
        return notStored();
    }
    return Reply{200, "success"};
}

Reply Endpoints::getData(const FormFields& f) {
    if (!hasExactly(f, {"game_id", "device_id"})) {
        return refuse("the fields must be game_id, device_id, in that order, once each");
    }
    if (std::string why = checkBackupKey(f); !why.empty()) return refuse(why);
    // No backup yet is an empty reply, as the game expects.
    return Reply{200, store_.backup(f[0].second, sha256Hex(f[1].second)).value_or("")};
}

Reply Endpoints::pushScore(const FormFields& f) {
    if (!hasExactly(f, {"name", "level_id", "time"})) {
        return refuse("the fields must be name, level_id, time, in that order, once each");
    }
    if (std::string why = rules::checkName(f[0].second); !why.empty()) return refuse(why);
    if (std::string why = rules::checkLevelId(f[1].second); !why.empty()) return refuse(why);
    std::string why;
    const auto time = rules::parseTime(f[2].second, why);
    if (!time) return refuse(why);
    if (!writes_.write(ScoreWrite{f[0].second, f[1].second, *time, nowMicros()})) return notStored();
    return Reply{200, "success"};
}

Reply Endpoints::listTop(const FormFields& f) {
    if (!hasExactly(f, {"level_id"})) return refuse("the only field must be level_id");
    if (std::string why = rules::checkLevelId(f[0].second); !why.empty()) return refuse(why);
    return Reply{200, rowsJson(store_.top(f[0].second, rules::kTopRows)), "application/json"};
}

std::string Endpoints::rowsJson(const std::vector<ScoreRow>& rows) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScoreRow& r = rows[i];
        if (i) out += ',';
        out += "{\"name\":";
        appendJsonString(out, r.name);
        out += ",\"level_id\":";
        appendJsonString(out, r.levelId);
        // The time is a number in the row but goes out quoted, as a string member.
        out += ",\"time\":\"" + std::to_string(r.time) + "\"";
        out += ",\"created\":\"" + utcText(r.created) + "\"";
        out += ",\"modified\":\"" + utcText(r.modified) + "\"}";
    }
    out += ']';
    return out;
}

}  // namespace zs
