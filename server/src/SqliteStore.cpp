/*
 * Keeps backups and best scores in one SQLite file in write-ahead-log mode, so readers and the
 * writer do not block each other. commit runs a batch as one transaction on the writer connection
 * and takes no lock, so calls to it must not overlap. Reads borrow a connection through
 * ReaderLease, and the list of spare ones grows to the highest number of reads that ran at once. A
 * background thread moves the log into the database file, which keeps that work out of commit.
 * Failures in commits and reads are thrown as StoreError.
 */
#include "SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

namespace zs {

namespace {

// ON CONFLICT in the two write statements needs the primary key and the UNIQUE pair. The
// scores_board columns follow the sort in kTop, so a level's best rows can be read in index order.
const char* const kSchema = R"(
CREATE TABLE IF NOT EXISTS backups (
  game_id TEXT NOT NULL,
  device_hash TEXT NOT NULL,
  data BLOB NOT NULL,
  created_us INTEGER NOT NULL,
  modified_us INTEGER NOT NULL,
  PRIMARY KEY (game_id, device_hash)
);
CREATE TABLE IF NOT EXISTS scores (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  level_id TEXT NOT NULL,
  time INTEGER NOT NULL,
  created_us INTEGER NOT NULL,
  modified_us INTEGER NOT NULL,
  UNIQUE (name, level_id)
);
CREATE INDEX IF NOT EXISTS scores_board ON scores (level_id, time DESC, modified_us, id);
)";

constexpr int kSchemaVersion = 1;

// ?4 sets both times on insert; an update leaves created_us out, so it keeps the time of the first
// backup.
const char* const kPutBackup =
    "INSERT INTO backups (game_id, device_hash, data, created_us, modified_us) VALUES (?1, ?2, ?3, ?4, ?4) "
    "ON CONFLICT (game_id, device_hash) DO UPDATE SET data = excluded.data, modified_us = excluded.modified_us";
// A score that does not beat the stored best leaves the row, and when its best was set, alone.
const char* const kPutScore =
    "INSERT INTO scores (name, level_id, time, created_us, modified_us) VALUES (?1, ?2, ?3, ?4, ?4) "
    "ON CONFLICT (name, level_id) DO UPDATE SET time = excluded.time, modified_us = excluded.modified_us "
    "WHERE excluded.time > scores.time";
const char* const kGetBackup = "SELECT data FROM backups WHERE game_id = ?1 AND device_hash = ?2";
const char* const kTop =
    "SELECT name, level_id, time, created_us, modified_us FROM scores WHERE level_id = ?1 "
    "ORDER BY time DESC, modified_us ASC, id ASC LIMIT ?2";

std::string lastError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

void exec(sqlite3* db, const char* sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        // The text is copied before sqlite3_free releases the message.
        std::string text = msg ? msg : lastError(db);
        sqlite3_free(msg);
        throw StoreError(text);
    }
}

sqlite3* openDb(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    // NOMUTEX drops SQLite's own locking on the connection, so two threads must not use one
    // connection at the same time. The leases, the single writer and the checkpoint thread's own
    // connection keep to that.
    if (sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        std::string text = "cannot open " + path + ": " + lastError(db);
        // SQLite usually hands back a connection even when opening fails, because it holds the
        // error text; it still has to be closed.
        sqlite3_close(db);
        throw StoreError(text);
    }
    // Another connection may hold the lock for a moment, so calls retry for up to 5 seconds before
    // they fail as busy.
    sqlite3_busy_timeout(db, 5000);
    return db;
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        throw StoreError(lastError(db));
    }
    return st;
}

void bindText(sqlite3_stmt* st, int i, const std::string& s) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so s need not outlive the call.
    sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void runStep(sqlite3* db, sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    // Reset comes before the throw, so after a failed write the shared statement can be bound and
    // run again.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) throw StoreError(lastError(db));
}

std::string column(sqlite3_stmt* st, int i) {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(st, i));
    // SQLite gives a null pointer for NULL and for a zero-length blob; both become an empty
    // string.
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, i))) : std::string();
}

// Creates the tables on a new file, and refuses a file written by a newer server.
void migrate(sqlite3* db) {
    // IMMEDIATE takes the write lock up front, so a second process starting on the same file waits
    // and then sees the finished schema.
    exec(db, "BEGIN IMMEDIATE");
    try {
        exec(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        sqlite3_stmt* st = prepare(db, "SELECT max(version) FROM schema_version");
        int version = 0;
        // max over an empty table is NULL, which reads as 0, so a new file gets the schema below.
        if (sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (version > kSchemaVersion) {
            throw StoreError("the database has schema version " + std::to_string(version) +
                             ", newer than this server's " + std::to_string(kSchemaVersion));
        }
        if (version < 1) {
            exec(db, kSchema);
            exec(db, "DELETE FROM schema_version; INSERT INTO schema_version (version) VALUES (1)");
        }
        exec(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace

// Statements are finalized before the close, since sqlite3_close refuses a connection that still
// has some. Null members are no-ops here, so a reader that openReader filled halfway is cleaned up
// the same way.
struct SqliteStore::Reader {
    sqlite3* db = nullptr;
    sqlite3_stmt* backup = nullptr;
    sqlite3_stmt* top = nullptr;
    ~Reader() {
        sqlite3_finalize(backup);
        sqlite3_finalize(top);
        sqlite3_close(db);
    }
};

// A reader connection borrowed for one query and given back afterwards.
class SqliteStore::ReaderLease {
public:
    explicit ReaderLease(SqliteStore& s) : store_(s) {
        {
            std::lock_guard lock(s.readersMutex_);
            if (!s.readers_.empty()) {
                reader_ = std::move(s.readers_.back());
                s.readers_.pop_back();
            }
        }
        // Opened outside the lock, so a slow open does not hold up other reads. If it throws, the
        // destructor does not run and no null reader reaches the list.
        if (!reader_) reader_ = s.openReader();
    }
    ~ReaderLease() {
        std::lock_guard lock(store_.readersMutex_);
        store_.readers_.push_back(std::move(reader_));
    }
    ReaderLease(const ReaderLease&) = delete;
    ReaderLease& operator=(const ReaderLease&) = delete;
    Reader& operator*() { return *reader_; }

private:
    SqliteStore& store_;
    std::unique_ptr<Reader> reader_;
};

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    std::error_code ec;
    // A failure is ignored here; if the directory is really missing, openDb fails and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    writer_ = openDb(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        exec(writer_, "PRAGMA journal_mode=WAL");
        exec(writer_, "PRAGMA synchronous=FULL");
        // Turns off checkpoints inside commits on this connection; checkpointLoop does them
        // instead.
        exec(writer_, "PRAGMA wal_autocheckpoint=0");
        migrate(writer_);
        putBackup_ = prepare(writer_, kPutBackup);
        putScore_ = prepare(writer_, kPutScore);
        // Started last: when a step before it throws, there is no running thread to stop, and the
        // handler just frees the handles.
        checkpointer_ = std::thread([this] { checkpointLoop(); });
    } catch (...) {
        sqlite3_finalize(putBackup_);
        sqlite3_finalize(putScore_);
        sqlite3_close(writer_);
        throw;
    }
}

SqliteStore::~SqliteStore() {
    {
        // Set under the mutex, so the thread cannot miss the wake-up between testing closing_ and
        // going to sleep.
        std::lock_guard lock(checkpointMutex_);
        closing_ = true;
    }
    checkpointWake_.notify_all();
    // The thread closes its own connection before it ends, and the readers go next, which leaves
    // the writer as the last one open.
    if (checkpointer_.joinable()) checkpointer_.join();
    readers_.clear();
    sqlite3_finalize(putBackup_);
    sqlite3_finalize(putScore_);
    // The last connection to close folds the write-ahead log back into the file.
    sqlite3_close(writer_);
}

void SqliteStore::checkpointLoop() {
    sqlite3* db = nullptr;
    try {
        db = openDb(path_, SQLITE_OPEN_READWRITE);
    } catch (const StoreError&) {
        return;  // the log grows until the next start folds it in; nothing is lost
    }
    std::unique_lock lock(checkpointMutex_);
    while (!closing_) {
        // There is no predicate, as an early wake-up merely brings the next checkpoint forward.
        // closing_ is tested again right after.
        checkpointWake_.wait_for(lock, std::chrono::milliseconds(500));
        if (closing_) break;
        // Released during the disk work, so the destructor can set closing_ without waiting for
        // it. PASSIVE does not wait for readers or the writer; it copies what it can, and a later
        // round takes the rest.
        lock.unlock();
        // Copies what is committed into the database file, and lets the log start over once every
        // reader has moved past it. synchronous=FULL makes this fsync the file too.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
    sqlite3_close(db);
}

std::unique_ptr<SqliteStore::Reader> SqliteStore::openReader() {
    auto r = std::make_unique<Reader>();
    // Opened read-write because a reader of a write-ahead log may have to update the shared index
    // beside the file; query_only then rejects changes to the data.
    r->db = openDb(path_, SQLITE_OPEN_READWRITE);
    exec(r->db, "PRAGMA query_only=ON");
    r->backup = prepare(r->db, kGetBackup);
    r->top = prepare(r->db, kTop);
    return r;
}

void SqliteStore::commit(const std::vector<Write>& writes) {
    // Outside the try: if this fails, no transaction was opened and there is nothing to roll back.
    exec(writer_, "BEGIN IMMEDIATE");
    try {
        // Writes apply in order. Scores of 50, 70 and 60 for one name and level leave 70, with
        // created_us from the first and modified_us from the second.
        for (const Write& w : writes) {
            if (const auto* b = std::get_if<BackupWrite>(&w)) {
                bindText(putBackup_, 1, b->gameId);
                bindText(putBackup_, 2, b->deviceHash);
                // data() of an empty string is not null, so an empty backup is stored as an empty
                // blob and passes NOT NULL.
                sqlite3_bind_blob(putBackup_, 3, b->data.data(), static_cast<int>(b->data.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(putBackup_, 4, b->at);
                runStep(writer_, putBackup_);
            } else {
                const auto& s = std::get<ScoreWrite>(w);
                bindText(putScore_, 1, s.name);
                bindText(putScore_, 2, s.levelId);
                sqlite3_bind_int(putScore_, 3, s.time);
                sqlite3_bind_int64(putScore_, 4, s.at);
                runStep(writer_, putScore_);
            }
        }
        exec(writer_, "COMMIT");
    } catch (...) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail; the
        // result is ignored so that the first error is rethrown.
        sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<std::string> SqliteStore::backup(const std::string& gameId, const std::string& deviceHash) {
    ReaderLease lease(*this);
    Reader& r = *lease;
    bindText(r.backup, 1, gameId);
    bindText(r.backup, 2, deviceHash);
    std::optional<std::string> out;
    const int rc = sqlite3_step(r.backup);
    // Copied before the reset, which invalidates the column memory. When no row matches, out stays
    // empty and the caller gets nullopt.
    if (rc == SQLITE_ROW) out = column(r.backup, 0);
    sqlite3_reset(r.backup);
    sqlite3_clear_bindings(r.backup);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw StoreError(lastError(r.db));
    return out;
}

std::vector<ScoreRow> SqliteStore::top(const std::string& levelId, int limit) {
    ReaderLease lease(*this);
    Reader& r = *lease;
    bindText(r.top, 1, levelId);
    sqlite3_bind_int(r.top, 2, limit);
    std::vector<ScoreRow> rows;
    int rc = 0;
    // The loop ends on DONE or on an error. rc tells them apart after the reset, so a read that
    // broke off throws instead of returning part of the board.
    while ((rc = sqlite3_step(r.top)) == SQLITE_ROW) {
        ScoreRow row;
        row.name = column(r.top, 0);
        row.levelId = column(r.top, 1);
        row.time = sqlite3_column_int(r.top, 2);
        row.created = sqlite3_column_int64(r.top, 3);
        row.modified = sqlite3_column_int64(r.top, 4);
        rows.push_back(std::move(row));
    }
    sqlite3_reset(r.top);
    sqlite3_clear_bindings(r.top);
    if (rc != SQLITE_DONE) throw StoreError(lastError(r.db));
    return rows;
}

}  // namespace zs
