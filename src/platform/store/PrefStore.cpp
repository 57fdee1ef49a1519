#include "platform/store/PrefStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Quarantine.h"

namespace zb {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR type = 'string'), "
    "value NOT NULL) WITHOUT ROWID";
enum Bind { kBindInt, kBindFloat, kBindText };

struct StmtReset {
    sqlite3_stmt* s;
    ~StmtReset() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};
}  // namespace

PrefStore::PrefStore(const std::filesystem::path& file) : file_(file) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::string why;
    const Opened first = open(why);
    if (first == Opened::Ok) return;
    close();
    if (first == Opened::Failed) throw std::runtime_error(why);
    // The file is not a database we can read: keep it, start afresh beside it.
    quarantined_ = freeQuarantineName(file_.string() + ".corrupt",
                                      [](const std::string& p) { return std::filesystem::exists(p); });
    std::filesystem::rename(file_, *quarantined_, ec);
    if (ec) throw std::runtime_error("cannot move the damaged save " + file_.string() + " aside: " + ec.message());
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::path sidecar = file_.string() + side;
        if (std::filesystem::exists(sidecar)) std::filesystem::rename(sidecar, quarantined_->string() + side, ec);
    }
    Log::error("preference store " + file_.string() + " could not be read; kept as " + quarantined_->string());
    if (open(why) != Opened::Ok) {
        close();
        throw std::runtime_error(why);
    }
}

PrefStore::~PrefStore() {
    if (db_) {
        checkpoint();
    }
    close();
}

PrefStore::Opened PrefStore::open(std::string& why) {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = "cannot open the preference store " + file_.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "no memory");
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
        "SELECT count(*) FROM prefs",
        "BEGIN IMMEDIATE",  // takes the lock now, so a save in use is found at start, not at the first save
        "COMMIT",
    };
    for (const char* sql : steps) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) continue;
        const int code = sqlite3_errcode(db_);
        // A damaged file opens fine and fails on its first statement. Anything else (busy, read-only,
        // disk errors) is not damage: the file is left exactly where it is.
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) return Opened::Damaged;
        why = code == SQLITE_BUSY || code == SQLITE_LOCKED
                  ? "the save " + file_.string() + " is in use by another running copy of the game"
                  : "cannot use the preference store " + file_.string() + ": " + sqlite3_errmsg(db_);
        return Opened::Failed;
    }
    sqlite3_wal_autocheckpoint(db_, 0);
    upsert_ = prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    select_ = prepare("SELECT type, value FROM prefs WHERE key = ?1");
    delete_ = prepare("DELETE FROM prefs WHERE key = ?1");
    if (!upsert_ || !select_ || !delete_) {
        why = "cannot prepare the preference store statements: " + std::string(sqlite3_errmsg(db_));
        return Opened::Failed;
    }
    return Opened::Ok;
}

void PrefStore::close() {
    for (auto** s : {&upsert_, &select_, &delete_}) {
        if (*s) sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

sqlite3_stmt* PrefStore::prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) return nullptr;
    return s;
}

void PrefStore::upsert(const std::string& key, const char* type, int bindKind, long long i, double f,
                       std::string_view s) {
    StmtReset reset{upsert_};
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, type, -1, SQLITE_STATIC);
    switch (bindKind) {
        case kBindInt: sqlite3_bind_int64(upsert_, 3, i); break;
        case kBindFloat: sqlite3_bind_double(upsert_, 3, f); break;
        default: sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC); break;
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
        // A failed save must never pass for a stored one.
        std::string msg = "preference store: cannot save " + key + ": " + sqlite3_errmsg(db_);
        Log::error(msg);
        throw std::runtime_error(msg);
    }
}

void PrefStore::setInt(const std::string& key, int value) { upsert(key, "int", kBindInt, value, 0, {}); }
void PrefStore::setFloat(const std::string& key, float value) { upsert(key, "float", kBindFloat, 0, value, {}); }
void PrefStore::setString(const std::string& key, std::string_view value) {
    upsert(key, "string", kBindText, 0, 0, value);
}

sqlite3_stmt* PrefStore::find(const std::string& key) const {
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(select_) == SQLITE_ROW) return select_;
    return nullptr;
}

PrefStore::Type PrefStore::typeOf(const std::string& key) const {
    StmtReset reset{select_};
    sqlite3_stmt* row = find(key);
    if (!row) return Type::Missing;
    const std::string_view t(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
    if (t == "int") return Type::Int;
    if (t == "float") return Type::Float;
    return Type::String;
}

int PrefStore::getInt(const std::string& key) const {
    StmtReset reset{select_};
    sqlite3_stmt* row = find(key);
    if (!row || std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))) != "int") return 0;
    return sqlite3_column_int(row, 1);
}

float PrefStore::getFloat(const std::string& key) const {
    StmtReset reset{select_};
    sqlite3_stmt* row = find(key);
    if (!row || std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))) != "float") {
        return 0.0f;
    }
    return static_cast<float>(sqlite3_column_double(row, 1));
}

std::string PrefStore::getString(const std::string& key) const {
    StmtReset reset{select_};
    sqlite3_stmt* row = find(key);
    if (!row || std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))) != "string") {
        return "";
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
}

bool PrefStore::hasKey(const std::string& key) const { return typeOf(key) != Type::Missing; }

void PrefStore::deleteKey(const std::string& key) {
    StmtReset reset{delete_};
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_step(delete_);
}

std::vector<std::string> PrefStore::keys() const {
    std::vector<std::string> out;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key FROM prefs ORDER BY key", -1, &s, nullptr) != SQLITE_OK) return out;
    while (sqlite3_step(s) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return out;
}

void PrefStore::checkpoint() {
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        Log::error(std::string("preference store checkpoint: ") + sqlite3_errmsg(db_));
    }
}

void PrefStore::setAutoCheckpoint(bool on) { sqlite3_wal_autocheckpoint(db_, on ? 1000 : 0); }

PrefStore& PrefStore::get() { return Engine::current().prefs(); }

}  // namespace zb
