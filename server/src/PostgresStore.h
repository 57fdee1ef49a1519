#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "Store.h"

struct pg_conn;

namespace zs {

// PostgreSQL through libpq, for several server instances behind a load balancer sharing one
// database. One connection commits the batched writes; reads borrow one of a bounded pool. Every
// statement is prepared once per connection and run with parameters.
class PostgresStore : public Store {
public:
    // Connects and brings the schema up to date (under an advisory lock, so instances starting
    // together do not race); throws StoreError.
    PostgresStore(std::string uri, std::size_t poolSize);
    ~PostgresStore() override;

    void commit(const std::vector<Write>& writes) override;
    std::optional<std::string> backup(const std::string& gameId, const std::string& deviceHash) override;
    std::vector<ScoreRow> top(const std::string& levelId, int limit) override;
    std::string describe() const override { return description_; }

private:
    class Lease;
    pg_conn* connect();
    pg_conn* acquire();
    void release(pg_conn* c, bool broken);

    std::string uri_;
    std::string description_;
    std::size_t poolSize_;
    pg_conn* writer_ = nullptr;
    bool writerBroken_ = false;  // a commit left it in an unknown state: reset before the next
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<pg_conn*> idle_;
    std::size_t open_ = 0;
};

}  // namespace zs
