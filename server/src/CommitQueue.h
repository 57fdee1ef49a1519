#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

#include "Store.h"

namespace zs {

// Writes from every worker go through one thread that commits whatever has queued up in one
// transaction: many concurrent writes cost one disk flush, and each caller hears back only after
// the commit that holds its write.
class CommitQueue {
public:
    CommitQueue(Store& store, std::size_t maxBatch);
    ~CommitQueue();
    CommitQueue(const CommitQueue&) = delete;
    CommitQueue& operator=(const CommitQueue&) = delete;

    // Blocks until the write is committed; false when it could not be (the log says why).
    bool write(Write w);
    // Commits what is queued, then refuses new writes.
    void stop();

private:
    struct Pending {
        Write write;
        bool done = false;
        bool ok = false;
    };
    void run();
    void commitBatch(std::deque<Pending*>& batch);

    Store& store_;
    std::size_t maxBatch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable doneCv_;
    std::deque<Pending*> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace zs
