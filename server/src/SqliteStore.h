#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zs {

// SQLite in WAL mode with synchronous=FULL: a commit that returned is on the disk, so an
// acknowledged write survives a kill or a power cut. One connection writes; reads take a
// connection of their own from a small pool, so they never wait behind a commit.
class SqliteStore : public Store {
public:
    // Opens (creating the folder and the file) and brings the schema up to date; throws StoreError.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;

    void commit(const std::vector<Write>& writes) override;
    std::optional<std::string> backup(const std::string& gameId, const std::string& deviceHash) override;
    std::vector<ScoreRow> top(const std::string& levelId, int limit) override;
    std::string describe() const override { return "sqlite " + path_; }

private:
    struct Reader;
    class ReaderLease;
    std::unique_ptr<Reader> openReader();
    void checkpointLoop();

    std::string path_;
    sqlite3* writer_ = nullptr;
    sqlite3_stmt* putBackup_ = nullptr;
    sqlite3_stmt* putScore_ = nullptr;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Reader>> readers_;
    // Checkpoints run beside the commits, never inside one, so no write waits for the file's fsync.
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool closing_ = false;
    std::thread checkpointer_;
};

}  // namespace zs
