#include "platform/store/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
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
    if (db_) checkpoint();
    if (!pending_.empty()) {
        Log::error("preference store " + file_.string() + ": " + std::to_string(pending_.size()) +
                   " saves could not be written before closing");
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

const PrefStore::Held* PrefStore::held(const std::string& key) const {
    auto it = pending_.find(key);
    return it == pending_.end() ? nullptr : &it->second;
}

void PrefStore::setInt(const std::string& key, int value) {
    Held& h = pending_[key];
    h.type = Type::Int;
    h.i = value;
    h.s.clear();
}

void PrefStore::setFloat(const std::string& key, float value) {
    Held& h = pending_[key];
    h.type = Type::Float;
    h.f = value;
    h.s.clear();
}

void PrefStore::setString(const std::string& key, std::string_view value) {
    Held& h = pending_[key];
    h.type = Type::String;
    h.s.assign(value);
}

void PrefStore::deleteKey(const std::string& key) {
    Held& h = pending_[key];
    h.type = Type::Missing;
    h.s.clear();
}

bool PrefStore::write(const std::string& key, const Held& value) {
    if (value.type == Type::Missing) {
        StmtReset reset{delete_};
        sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return sqlite3_step(delete_) == SQLITE_DONE;
    }
    StmtReset reset{upsert_};
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (value.type) {
        case Type::Int:
            sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int64(upsert_, 3, value.i);
            break;
        case Type::Float:
            sqlite3_bind_text(upsert_, 2, "float", -1, SQLITE_STATIC);
            sqlite3_bind_double(upsert_, 3, value.f);
            break;
        default:
            sqlite3_bind_text(upsert_, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 3, value.s.data(), static_cast<int>(value.s.size()), SQLITE_STATIC);
            break;
    }
    return sqlite3_step(upsert_) == SQLITE_DONE;
}

bool PrefStore::commit() {
    if (pending_.empty()) return true;
    bool ok = db_ && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = write(it->first, it->second);
    if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "the store is closed";
        if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Every frame retries; one line says it is failing, not one a frame.
        if (!failing_) {
            Log::error("preference store: cannot save " + std::to_string(pending_.size()) + " keys to " +
                       file_.string() + " (" + why + "); they are kept and tried again at the next frame");
        }
        failing_ = true;
        return false;
    }
    pending_.clear();
    ++commits_;
    if (failing_) Log::info("preference store: saving to " + file_.string() + " works again");
    failing_ = false;
    return true;
}

sqlite3_stmt* PrefStore::find(const std::string& key) const {
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(select_) == SQLITE_ROW) return select_;
    return nullptr;
}

PrefStore::Type PrefStore::typeOf(const std::string& key) const {
    if (const Held* h = held(key)) return h->type;
    StmtReset reset{select_};
    sqlite3_stmt* row = find(key);
    if (!row) return Type::Missing;
    const std::string_view t(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
    if (t == "int") return Type::Int;
    if (t == "float") return Type::Float;
    return Type::String;
}

int PrefStore::getInt(const std::string& key) const {
    if (const Held* h = held(key)) return h->type == Type::Int ? static_cast<int>(h->i) : 0;
    StmtReset reset{select_};
    sqlite3_stmt* row = find(key);
    if (!row || std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))) != "int") return 0;
    return sqlite3_column_int(row, 1);
}

float PrefStore::getFloat(const std::string& key) const {
    if (const Held* h = held(key)) return h->type == Type::Float ? static_cast<float>(h->f) : 0.0f;
    StmtReset reset{select_};
    sqlite3_stmt* row = find(key);
    if (!row || std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))) != "float") {
        return 0.0f;
    }
    return static_cast<float>(sqlite3_column_double(row, 1));
}

std::string PrefStore::getString(const std::string& key) const {
    if (const Held* h = held(key)) return h->type == Type::String ? h->s : std::string();
    StmtReset reset{select_};
    sqlite3_stmt* row = find(key);
    if (!row || std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))) != "string") {
        return "";
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
}

bool PrefStore::hasKey(const std::string& key) const { return typeOf(key) != Type::Missing; }


std::vector<std::string> PrefStore::keys() const {
    std::vector<std::string> out;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key FROM prefs ORDER BY key", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        }
    }
    sqlite3_finalize(s);
    if (pending_.empty()) return out;
    for (const auto& [key, h] : pending_) {
        if (h.type != Type::Missing) out.push_back(key);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    std::erase_if(out, [this](const std::string& k) {
        const Held* h = held(k);
        return h && h->type == Type::Missing;
    });
    return out;
}

void PrefStore::checkpoint() {
    commit();
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        Log::error(std::string("preference store checkpoint: ") + sqlite3_errmsg(db_));
    }
}

void PrefStore::setAutoCheckpoint(bool on) { sqlite3_wal_autocheckpoint(db_, on ? 1000 : 0); }

PrefStore& PrefStore::get() { return Engine::current().prefs(); }

}  // namespace zb
