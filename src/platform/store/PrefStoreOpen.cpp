// Opening the preference store: the checks that tell a damaged save from a sound one, reading every
// row into memory, and healing a damaged file.
#include <sqlite3.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/store/Quarantine.h"
#include "platform/store/StoreWords.h"

namespace zb {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR type = 'string'), "
    "value NOT NULL) WITHOUT ROWID";

std::string columnText(sqlite3_stmt* s, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

// A log line quotes at most this much of a stored value.
std::string shortText(const std::string& text) { return text.size() <= 80 ? text : text.substr(0, 80) + "..."; }
}  // namespace

bool PrefStore::damaged(int code) const {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

PrefStore::Opened PrefStore::open(std::string& why) {
    rows_.clear();
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = "cannot open the preference store " + file_.string() + ": " +
              (db_ ? storeErrorWords(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)) : "no memory");
        return Opened::Failed;
    }
    // SQLite opens a file it may not write read-only without a word; the game would then lose every
    // save of the run.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "the save " + file_.string() + " is read-only: the game cannot keep its progress there";
        return Opened::Failed;
    }
    // The running game owns its save: an exclusive lock keeps a second copy of the game from writing
    // over it (each would hold its own records in memory), and it saves the lock calls of every
    // commit. Any SQLite client can read the file once the game has closed it.
    const char* steps[] = {
        "PRAGMA locking_mode=EXCLUSIVE",
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
        kSchema,
        "BEGIN IMMEDIATE",  // takes the lock now, so a save in use is found at start, not at the first save
        "COMMIT",
    };
    for (const char* sql : steps) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) continue;
        const int code = sqlite3_extended_errcode(db_);
        // A damaged file opens fine and fails on its first statement. Anything else (busy, read-only,
        // disk errors) is not damage: the file is left exactly where it is.
        if (damaged(code)) {
            why = sqlite3_errmsg(db_);
            readRows(why);
            return Opened::Damaged;
        }
        why = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED
                  ? "the save " + file_.string() + " is in use by another running copy of the game"
                  : "cannot use the preference store " + file_.string() + ": " +
                        storeErrorWords(code, sqlite3_errmsg(db_));
        return Opened::Failed;
    }
    // Damage shows only where it is read; the quick check reads every page once at start, so a
    // damaged save heals here instead of failing at the first save of a level.
    if (!sameShape(why) || !quickCheck(why)) {
        readRows(why);  // keeps what can still be read
        return Opened::Damaged;
    }
    if (!readRows(why)) return Opened::Damaged;
    sqlite3_wal_autocheckpoint(db_, 0);
    upsert_ = prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    delete_ = prepare("DELETE FROM prefs WHERE key = ?1");
    if (!upsert_ || !delete_) {
        why = "cannot prepare the preference store statements: " + std::string(sqlite3_errmsg(db_));
        return Opened::Failed;
    }
    return Opened::Ok;
}

bool PrefStore::sameShape(std::string& why) {
    sqlite3_stmt* s = nullptr;
    std::string columns;
    bool keyIsPrimary = false;
    if (sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            const std::string name = columnText(s, 1);
            columns += (columns.empty() ? "" : ", ") + name;
            if (name == "key" && sqlite3_column_int(s, 5) == 1) keyIsPrimary = true;
        }
    }
    sqlite3_finalize(s);
    if (columns == "key, type, value" && keyIsPrimary) return true;
    why = "its prefs table has another shape (" + shortText(columns) + ")";
    return false;
}

bool PrefStore::quickCheck(std::string& why) {
    sqlite3_stmt* s = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
        verdict = columnText(s, 0);
    } else {
        verdict = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(s);
    if (verdict == "ok") return true;
    why = "quick check: " + shortText(verdict);
    return false;
}

bool PrefStore::readRows(std::string& why) {
    // A damaged page stops a scan where it lies: reading from both ends keeps the rows on either side.
    bool whole = true;
    for (const char* sql : {"SELECT key, type, value FROM prefs ORDER BY key",
                            "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) takeRow(s);
        }
        sqlite3_finalize(s);
        if (rc == SQLITE_DONE) break;
        whole = false;
        if (why.empty()) why = sqlite3_errmsg(db_);
    }
    return whole;
}

void PrefStore::takeRow(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
        Log::error("preference store " + file_.string() + ": a row without a key is left out");
        return;
    }
    const std::string key = columnText(row, 0);
    if (rows_.count(key) || pending_.count(key)) return;  // read from the other end already, or quarantined
    const std::string type = columnText(row, 1);
    const int kind = sqlite3_column_type(row, 2);
    Held h;
    if (type == "int" && kind == SQLITE_INTEGER) {
        h.type = Type::Int;
        h.i = sqlite3_column_int64(row, 2);
    } else if (type == "float" && (kind == SQLITE_FLOAT || kind == SQLITE_INTEGER)) {
        h.type = Type::Float;
        h.f = sqlite3_column_double(row, 2);
    } else if (type == "string" && kind == SQLITE_TEXT) {
        h.type = Type::String;
        h.s = columnText(row, 2);
    } else {
        static constexpr const char* kKinds[] = {"", "an integer", "a real", "a text", "a blob", "NULL"};
        keepOddRow(key, kind == SQLITE_NULL ? std::string() : columnText(row, 2),
                   "type '" + shortText(type) + "' holding " + kKinds[kind >= 1 && kind <= 5 ? kind : 0]);
        return;
    }
    rows_.emplace(key, std::move(h));
}

void PrefStore::keepOddRow(const std::string& key, const std::string& text, const std::string& why) {
    const std::string copy = freeQuarantineName(key + ".corrupt", [this](const std::string& k) {
        const Held* h = held(k);
        return rows_.count(k) > 0 || (h && h->type != Type::Missing);
    });
    Held& kept = pending_[copy];
    kept.type = Type::String;
    kept.s = text;
    pending_[key].type = Type::Missing;
    Log::error("preference store " + file_.string() + ": value " + shortText(key) + " cannot be read (" + why +
               "); kept as " + shortText(copy));
}

void PrefStore::moveAside() {
    quarantined_ = freeQuarantineName(file_.string() + ".corrupt",
                                      [](const std::string& p) { return std::filesystem::exists(p); });
    std::error_code ec;
    std::filesystem::rename(file_, *quarantined_, ec);
    if (ec) throw std::runtime_error("cannot move the damaged save " + file_.string() + " aside: " + ec.message());
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::path sidecar = file_.string() + side;
        if (std::filesystem::exists(sidecar)) std::filesystem::rename(sidecar, quarantined_->string() + side, ec);
    }
}

bool PrefStore::heal(const std::string& why) {
    if (healing_ || file_ == ":memory:") {
        Log::error("preference store " + file_.string() + " is damaged (" + why + ") and cannot heal");
        failing_ = true;
        return false;
    }
    healing_ = true;
    // What the file held (as read at the open, or salvaged from a damaged one) goes on; a held save is
    // newer and wins. Kept aside first, so a heal that fails still holds every value in memory.
    Values known = std::move(rows_);
    for (auto& [key, h] : known) pending_.try_emplace(key, std::move(h));
    std::string err;
    try {
        close();
        moveAside();
        Log::error("preference store " + file_.string() + " is damaged (" + why + "); kept as " +
                   quarantined_->string() + "; a fresh save goes on with the " + std::to_string(known.size()) +
                   " values that could be read");
        if (open(err) != Opened::Ok) throw std::runtime_error(err);
    } catch (const std::exception& e) {
        // Runs from a save in the middle of play too (or from the closing checkpoint): no throw here.
        close();
        Log::error("preference store " + file_.string() + ": cannot start a fresh save (" + e.what() +
                   "); every value is kept in memory");
        healing_ = false;
        failing_ = true;
        return false;
    }
    ++heals_;
    healNotice_ =
        "Your save file was damaged. It has been repaired and everything that could still be read was kept.";
    const bool ok = commit();
    healing_ = false;
    return ok;
}

}  // namespace zb
