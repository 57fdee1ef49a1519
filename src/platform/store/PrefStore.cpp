/*
 * Keeps typed values by key in an SQLite file, with two maps in front of it: `rows_` mirrors the
 * file, and `pending_` holds what was set or deleted since. Setters touch only `pending_`; getters
 * look there first, then in `rows_`, without a query. `commit` writes the real differences in one
 * transaction and moves them to `rows_` only once that succeeds, so a failed write can be tried
 * again. When SQLite reports damage, at opening or later, `heal` takes over.
 */
#include "platform/store/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/StoreWords.h"

namespace zb {

namespace {
// The two write statements are reused for key after key, so each use has to end with a reset,
// whichever way `write` returns. Text is bound without a copy (SQLITE_STATIC); clearing the
// bindings keeps the statement from holding pointers to a key or value that is gone.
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
    // The destructor does not run when a constructor throws, so the handles are closed by hand
    // first.
    if (first == Opened::Failed) {
        close();
        throw std::runtime_error(why);
    }
    if (first == Opened::Damaged) {
        if (!heal(why)) throw std::runtime_error("cannot start a fresh save beside the damaged " + file_.string());
        return;
    }
    // Odd rows found while reading were turned into held saves; they go to disk now.
    commit();
}

PrefStore::~PrefStore() {
    // `checkpoint` commits first, so what is still pending after it could not be written.
    if (db_) checkpoint();
    if (!pending_.empty()) {
        Log::error("preference store " + file_.string() + ": " + std::to_string(pending_.size()) +
                   " saves could not be written before closing");
    }
    close();
}

// Statements go before the connection: `sqlite3_close` refuses while one is left. The handles are
// set to null, so a second call does nothing.
void PrefStore::close() {
    for (auto** s : {&upsert_, &delete_}) {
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

// A held entry hides the file's row, and a held delete counts as absent: with 5 in `rows_` and a
// Missing entry in `pending_`, the key has no value.
const PrefStore::Held* PrefStore::value(const std::string& key) const {
    if (const Held* h = held(key)) return h->type == Type::Missing ? nullptr : h;
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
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

// The delete is an entry of its own. Just dropping the pending value would let the old row show
// through again.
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
    // A save of the value the file already holds (the game saves whole records again and again)
    // changes nothing on disk: it is not written, and a frame of only such saves writes nothing.
    for (auto it = pending_.begin(); it != pending_.end();) {
        const auto on = rows_.find(it->first);
        const Held& h = it->second;
        // Deleting a key the file lacks is no change either. The type counts too: over a stored
        // Int 5, a save of the String "5" is still written.
        const bool same = on == rows_.end() ? h.type == Type::Missing
                                            : on->second.type == h.type && on->second.i == h.i &&
                                                  on->second.f == h.f && on->second.s == h.s;
        it = same ? pending_.erase(it) : std::next(it);
    }
    if (pending_.empty()) return true;
    // IMMEDIATE takes the write lock at the start, so another writer shows up here and not midway
    // through the keys. The single transaction puts all the keys on disk or none.
    bool ok = db_ && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = write(it->first, it->second);
    if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        // The error is read before the ROLLBACK, which would replace it with its own result.
        const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_MISUSE;
        const std::string why = db_ ? storeErrorWords(code, sqlite3_errmsg(db_)) : "the store is closed";
        // SQLite rolls back by itself after some errors, and a failed BEGIN opens nothing;
        // autocommit is then on and there is nothing to roll back.
        if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // A damaged file would fail every frame from now on: start a fresh one holding everything.
        if (damaged(code)) return heal(why);
        // Every frame retries; one line says it is failing, not one a frame.
        if (!failing_) {
            Log::error("preference store: cannot save " + std::to_string(pending_.size()) + " keys to " +
                       file_.string() + " (" + why + "); they are kept and tried again at the next frame");
        }
        failing_ = true;
        return false;
    }
    for (auto& [key, h] : pending_) {
        if (h.type == Type::Missing) {
            rows_.erase(key);
        } else {
            // Moving empties the held value, which is fine as `pending_` is cleared right after
            // the loop.
            rows_[key] = std::move(h);
        }
    }
    pending_.clear();
    ++commits_;
    if (failing_) Log::info("preference store: saving to " + file_.string() + " works again");
    failing_ = false;
    return true;
}

PrefStore::Type PrefStore::typeOf(const std::string& key) const {
    const Held* h = value(key);
    return h ? h->type : Type::Missing;
}

int PrefStore::getInt(const std::string& key) const {
    const Held* h = value(key);
    // There is no conversion: a key holding Float 2.5 gives 0 here, the same as a missing key.
    // `typeOf` tells the two apart.
    return h && h->type == Type::Int ? static_cast<int>(h->i) : 0;
}

float PrefStore::getFloat(const std::string& key) const {
    const Held* h = value(key);
    return h && h->type == Type::Float ? static_cast<float>(h->f) : 0.0f;
}

std::string PrefStore::getString(const std::string& key) const {
    const Held* h = value(key);
    return h && h->type == Type::String ? h->s : std::string();
}

bool PrefStore::hasKey(const std::string& key) const { return value(key) != nullptr; }

std::vector<std::string> PrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(rows_.size() + pending_.size());
    for (const auto& [key, h] : rows_) {
        // A key in both maps is left to the second loop, so it is listed once, or not at all if
        // its delete is held: rows a and b, with b deleted and c set, give a and c.
        if (!held(key)) out.push_back(key);
    }
    for (const auto& [key, h] : pending_) {
        if (h.type != Type::Missing) out.push_back(key);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void PrefStore::checkpoint() {
    commit();
    if (!db_) return;
    // The commit above comes first so that its pages are in the write-ahead log when this copies
    // the log into the main file. TRUNCATE then cuts the log file to zero length.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK) return;
    const int code = sqlite3_extended_errcode(db_);
    const std::string why = storeErrorWords(code, sqlite3_errmsg(db_));
    if (damaged(code)) {
        heal(why);
        return;
    }
    Log::error("preference store checkpoint: " + why);
}

void PrefStore::setAutoCheckpoint(bool on) {
    // The number is the log size in pages at which SQLite checkpoints on its own during a commit;
    // 0 turns that off and leaves it to `checkpoint`.
    if (db_) sqlite3_wal_autocheckpoint(db_, on ? 1000 : 0);
}

// Hands the text over once: a second call gives an empty string unless a new notice was set in
// between.
std::string PrefStore::takeHealNotice() { return std::exchange(healNotice_, std::string()); }

PrefStore& PrefStore::get() { return Engine::current().prefs(); }

}  // namespace zb
