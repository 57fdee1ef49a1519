/*
 * Keeps backups and best scores in PostgreSQL, with writes and reads on separate connections. The
 * constructor opens the writer, migrates the schema and then prepares the statements, which need
 * the tables to exist. commit sends a batch through the writer and takes no lock, so calls to it
 * must not overlap. Reads may run side by side: each holds a Lease, which takes a connection from
 * the pool and hands it back when the query ends, even by an exception. Failures surface as
 * StoreError.
 */
#include "PostgresStore.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>

namespace zs {

namespace {

// migrate refuses a database with a higher version than this, and its INSERT writes the number as
// a literal, so the two have to change together.
constexpr int kSchemaVersion = 1;
// Any fixed number: every instance takes the same lock while it creates or migrates the schema.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(2026121701)";

// The primary key and the UNIQUE pair are what the ON CONFLICT clauses below rely on. scores_board
// has the same column order as the sort in kTop, so the best rows of a level can be read straight
// from the index.
const char* const kSchema = R"(
CREATE TABLE IF NOT EXISTS backups (
  game_id TEXT NOT NULL,
  device_hash TEXT NOT NULL,
  data BYTEA NOT NULL,
  created_us BIGINT NOT NULL,
  modified_us BIGINT NOT NULL,
  PRIMARY KEY (game_id, device_hash)
);
CREATE TABLE IF NOT EXISTS scores (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  name TEXT NOT NULL,
  level_id TEXT NOT NULL,
  time INTEGER NOT NULL,
  created_us BIGINT NOT NULL,
  modified_us BIGINT NOT NULL,
  UNIQUE (name, level_id)
);
CREATE INDEX IF NOT EXISTS scores_board ON scores (level_id, time DESC, modified_us, id);
)";

struct Statement {
    const char* name;
    const char* sql;
    int params;
};

// $4 fills both times on a first insert; on a conflict created_us is left out of the update, so it
// keeps the time of the first backup.
const Statement kPutBackup{
    "put_backup",
    "INSERT INTO backups (game_id, device_hash, data, created_us, modified_us) VALUES ($1, $2, $3, $4, $4) "
    "ON CONFLICT (game_id, device_hash) DO UPDATE SET data = excluded.data, modified_us = excluded.modified_us",
    4};
// A score that does not beat the stored best leaves the row, and when its best was set, alone.
const Statement kPutScore{
    "put_score",
    "INSERT INTO scores (name, level_id, time, created_us, modified_us) VALUES ($1, $2, $3::integer, $4, $4) "
    "ON CONFLICT (name, level_id) DO UPDATE SET time = excluded.time, modified_us = excluded.modified_us "
    "WHERE excluded.time > scores.time",
    4};
const Statement kGetBackup{"get_backup", "SELECT data FROM backups WHERE game_id = $1 AND device_hash = $2", 2};
// A higher time ranks first. On a tie the row whose best was set earlier wins, then the lower id,
// so the order is the same on repeated queries.
const Statement kTop{"top",
                     "SELECT name, level_id, time, created_us, modified_us FROM scores WHERE level_id = $1 "
                     "ORDER BY time DESC, modified_us ASC, id ASC LIMIT $2::integer",
                     2};

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string errorOf(PGconn* c) {
    std::string s = c ? PQerrorMessage(c) : "out of memory";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// Takes ownership of r before looking at it, so the result is freed on the throwing path too. A
// null r, which libpq returns when it cannot even allocate a result, counts as a fatal error.
Result check(PGconn* c, PGresult* r) {
    Result res(r, &PQclear);
    const ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw StoreError(errorOf(c));
    return res;
}

void exec(PGconn* c, const char* sql) { check(c, PQexec(c, sql)); }

// Null lengths and formats mean that the values are all NUL-terminated text. resultFormat 0 asks
// for text columns, 1 for binary ones.
Result run(PGconn* c, const Statement& s, const char* const* values, const int* lengths, const int* formats,
           int resultFormat = 0) {
    return check(c, PQexecPrepared(c, s.name, s.params, values, lengths, formats, resultFormat));
}

// Prepared statements belong to one database session, so this has to run on each new connection
// and again after a reset.
void prepareAll(PGconn* c) {
    for (const Statement* s : {&kPutBackup, &kPutScore, &kGetBackup, &kTop}) {
        check(c, PQprepare(c, s->name, s->sql, s->params, nullptr));
    }
}

long long toLong(const char* s) { return std::strtoll(s, nullptr, 10); }

void migrate(PGconn* c) {
    exec(c, "BEGIN");
    try {
        // Taken before the first CREATE, since IF NOT EXISTS alone can still fail when two
        // sessions create the same table at once. The lock is tied to the transaction, so COMMIT
        // or ROLLBACK releases it, and an instance that waited here then sees the version the
        // first one wrote.
        exec(c, kMigrationLock);
        exec(c, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        // coalesce turns the NULL that max gives for an empty table into 0, so a new database
        // reads as version 0 and there is one row to fetch.
        Result r = check(c, PQexec(c, "SELECT coalesce(max(version), 0) FROM schema_version"));
        const int version = static_cast<int>(toLong(PQgetvalue(r.get(), 0, 0)));
        if (version > kSchemaVersion) {
            throw StoreError("the database has schema version " + std::to_string(version) +
                             ", newer than this server's " + std::to_string(kSchemaVersion));
        }
        if (version < 1) {
            exec(c, kSchema);
            // Clearing the table first leaves a single version row.
            exec(c, "DELETE FROM schema_version");
            exec(c, "INSERT INTO schema_version (version) VALUES (1)");
        }
        exec(c, "COMMIT");
    } catch (...) {
        // The result is dropped unchecked so that the first error is the one rethrown.
        PQclear(PQexec(c, "ROLLBACK"));
        throw;
    }
}

}  // namespace

// A pooled connection for one query; a connection that broke is dropped, not given back.
class PostgresStore::Lease {
public:
    explicit Lease(PostgresStore& s) : store_(s), conn_(s.acquire()) {}
    // The status tells a lost link from a failed query: after a plain SQL error the connection is
    // still CONNECTION_OK and goes back to the pool.
    ~Lease() { store_.release(conn_, PQstatus(conn_) != CONNECTION_OK); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PGconn* get() const { return conn_; }

private:
    PostgresStore& store_;
    PGconn* conn_;
};

// A pool of 0 becomes 1, because acquire would otherwise wait forever for a slot.
PostgresStore::PostgresStore(std::string uri, std::size_t poolSize)
    : uri_(std::move(uri)), poolSize_(poolSize == 0 ? 1 : poolSize) {
    writer_ = connect();
    // Never the URI itself: it may carry a password.
    const auto text = [](const char* s) { return std::string(s ? s : ""); };
    description_ = "postgresql " + text(PQhost(writer_)) + ":" + text(PQport(writer_)) + "/" + text(PQdb(writer_));
    try {
        migrate(writer_);
        prepareAll(writer_);
    } catch (...) {
        PQfinish(writer_);
        throw;
    }
}

// Closes the idle connections and the writer; a connection still on lease is not in idle_, so
// reads must have ended by now.
PostgresStore::~PostgresStore() {
    for (PGconn* c : idle_) PQfinish(c);
    PQfinish(writer_);
}

PGconn* PostgresStore::connect() {
    PGconn* c = PQconnectdb(uri_.c_str());
    // The error text lives in the connection object, so it is copied before PQfinish frees it.
    if (!c || PQstatus(c) != CONNECTION_OK) {
        std::string why = errorOf(c);
        PQfinish(c);
        throw StoreError("cannot connect to PostgreSQL: " + why);
    }
    return c;
}

PGconn* PostgresStore::acquire() {
    std::unique_lock lock(mutex_);
    // open_ counts connections that are idle, lent or being opened. With a pool of 2 and both
    // lent, a third reader sleeps here until release returns one or frees its slot.
    freed_.wait(lock, [&] { return !idle_.empty() || open_ < poolSize_; });
    if (!idle_.empty()) {
        PGconn* c = idle_.back();
        idle_.pop_back();
        return c;
    }
    // The slot is reserved before unlocking, so other threads cannot exceed the limit while this
    // one connects, and the slow connect does not block them.
    ++open_;
    lock.unlock();
    try {
        PGconn* c = connect();
        prepareAll(c);
        return c;
    } catch (...) {
        lock.lock();
        // Gives the reserved slot back and wakes a waiter, which may now try to connect itself.
        --open_;
        freed_.notify_one();
        throw;
    }
}

void PostgresStore::release(PGconn* c, bool broken) {
    std::lock_guard lock(mutex_);
    if (broken) {
        PQfinish(c);
        --open_;
    } else {
        idle_.push_back(c);
    }
    // Either branch leaves something for one waiter: an idle connection, or room to open a new
    // one.
    freed_.notify_one();
}

void PostgresStore::commit(const std::vector<Write>& writes) {
    if (writerBroken_ || PQstatus(writer_) != CONNECTION_OK) {
        // The database restarted or the link dropped: one new try per batch.
        PQreset(writer_);
        if (PQstatus(writer_) != CONNECTION_OK) throw StoreError("PostgreSQL is unreachable: " + errorOf(writer_));
        // The reset started a new session, which knows none of the prepared statements.
        prepareAll(writer_);
        writerBroken_ = false;
    }
    // The whole batch goes out in one pipeline, without waiting for each answer; up to the sync
    // it is one implicit transaction, so it commits whole or not at all, and the sync's answer
    // comes once the commit is durable.
    if (PQenterPipelineMode(writer_) != 1) throw StoreError("no pipeline: " + errorOf(writer_));
    bool sent = true;
    for (const Write& w : writes) {
        if (const auto* b = std::get_if<BackupWrite>(&w)) {
            const std::string at = std::to_string(b->at);
            const char* values[] = {b->gameId.c_str(), b->deviceHash.c_str(), b->data.data(), at.c_str()};
            // Lengths count just for binary parameters. The backup data is sent as binary because
            // it may hold zero bytes, which would cut a text value short.
            const int lengths[] = {0, 0, static_cast<int>(b->data.size()), 0};
            const int formats[] = {0, 0, 1, 0};
            // libpq copies the values into its send buffer, so the local strings may go out of
            // scope after this call. Once one send fails, sent stays false and the rest are
            // skipped.
            sent = sent && PQsendQueryPrepared(writer_, kPutBackup.name, 4, values, lengths, formats, 0) == 1;
        } else {
            const auto& sc = std::get<ScoreWrite>(w);
            const std::string time = std::to_string(sc.time);
            const std::string at = std::to_string(sc.at);
            const char* values[] = {sc.name.c_str(), sc.levelId.c_str(), time.c_str(), at.c_str()};
            sent = sent && PQsendQueryPrepared(writer_, kPutScore.name, 4, values, nullptr, nullptr, 0) == 1;
        }
    }
    sent = sent && PQpipelineSync(writer_) == 1;
    if (!sent) {
        writerBroken_ = true;
        throw StoreError("cannot send the writes: " + errorOf(writer_));
    }
    std::string firstError;
    // Answers arrive in the order of the writes and have to be read to the end, even after an
    // error, before the pipeline can be left. If the second of three writes fails, the results are
    // OK, error and aborted; the second's message is kept, and none of the three is stored.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        PGresult* r = PQgetResult(writer_);
        if (!r) {
            writerBroken_ = true;
            throw StoreError("the connection was lost mid-commit: " + errorOf(writer_));
        }
        if (PQresultStatus(r) != PGRES_COMMAND_OK && firstError.empty()) {
            firstError = PQresultStatus(r) == PGRES_PIPELINE_ABORTED ? "aborted" : PQresultErrorMessage(r);
        }
        PQclear(r);
        while (PGresult* rest = PQgetResult(writer_)) PQclear(rest);  // the end of this statement's answer
    }
    PGresult* sync = PQgetResult(writer_);
    const bool synced = sync && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
    PQclear(sync);
    if (!synced || PQexitPipelineMode(writer_) != 1) {
        writerBroken_ = true;
        throw StoreError("the commit did not complete: " + errorOf(writer_));
    }
    // The statement failed but the pipeline ended properly, so the connection stays in use and
    // writerBroken_ is not set.
    if (!firstError.empty()) {
        while (!firstError.empty() && firstError.back() == '\n') firstError.pop_back();
        throw StoreError(firstError);
    }
}

std::optional<std::string> PostgresStore::backup(const std::string& gameId, const std::string& deviceHash) {
    Lease lease(*this);
    const char* values[] = {gameId.c_str(), deviceHash.c_str()};
    // Asked for in binary, so the text comes back byte for byte.
    Result r = run(lease.get(), kGetBackup, values, nullptr, nullptr, 1);
    if (PQntuples(r.get()) == 0) return std::nullopt;
    // The length comes from libpq, not from a terminator, so zero bytes in the backup survive.
    return std::string(PQgetvalue(r.get(), 0, 0), static_cast<std::size_t>(PQgetlength(r.get(), 0, 0)));
}

std::vector<ScoreRow> PostgresStore::top(const std::string& levelId, int limit) {
    Lease lease(*this);
    const std::string n = std::to_string(limit);
    const char* values[] = {levelId.c_str(), n.c_str()};
    Result r = run(lease.get(), kTop, values, nullptr, nullptr);
    std::vector<ScoreRow> rows;
    const int count = PQntuples(r.get());
    for (int i = 0; i < count; ++i) {
        ScoreRow row;
        row.name = PQgetvalue(r.get(), i, 0);
        row.levelId = PQgetvalue(r.get(), i, 1);
        row.time = static_cast<int>(toLong(PQgetvalue(r.get(), i, 2)));
        row.created = toLong(PQgetvalue(r.get(), i, 3));
        row.modified = toLong(PQgetvalue(r.get(), i, 4));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zs
