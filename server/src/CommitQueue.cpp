/*
 * Callers place a pointer to their own Pending in a shared queue and sleep, while one thread takes
 * up to maxBatch_ of them at a time and commits them together. The mutex guards the queue, the
 * stopping flag and each done flag, and is released during the commit so that new writes can queue
 * meanwhile. Stopping lets the thread drain the queue before it is joined.
 */
#include "CommitQueue.h"

#include <cstdio>
#include <vector>

namespace zs {

// A maxBatch of 0 becomes 1, since run() would otherwise take nothing from a filled queue and loop
// forever. thread_ is the last member declared, so the others exist before run() uses them.
CommitQueue::CommitQueue(Store& store, std::size_t maxBatch)
    : store_(store), maxBatch_(maxBatch == 0 ? 1 : maxBatch), thread_([this] { run(); }) {}

CommitQueue::~CommitQueue() { stop(); }

void CommitQueue::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool CommitQueue::write(Write w) {
    Pending p{std::move(w)};
    std::unique_lock lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(&p);
    wake_.notify_one();
    // p lives on this stack and the queue holds its address, so returning before done is set would
    // leave the thread a dangling pointer.
    doneCv_.wait(lock, [&] { return p.done; });
    return p.ok;
}

void CommitQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and everything asked for is committed
        std::deque<Pending*> batch;
        while (!queue_.empty() && batch.size() < maxBatch_) {
            batch.push_back(queue_.front());
            queue_.pop_front();
        }
        lock.unlock();
        commitBatch(batch);
        lock.lock();
        for (Pending* p : batch) p->done = true;
        doneCv_.notify_all();
    }
}

void CommitQueue::commitBatch(std::deque<Pending*>& batch) {
    std::vector<Write> writes;
    writes.reserve(batch.size());
    for (Pending* p : batch) writes.push_back(p->write);
    try {
        store_.commit(writes);
        for (Pending* p : batch) p->ok = true;
        return;
    } catch (const StoreError& e) {
        std::fprintf(stderr, "zorvik-server: a commit of %zu writes failed: %s\n", writes.size(), e.what());
    }
    // A batch of one has already been tried alone, so its ok stays false.
    if (batch.size() == 1) return;
    // One bad write must not sink the others that happened to share its commit.
    for (Pending* p : batch) {
        try {
            store_.commit({p->write});
            p->ok = true;
        } catch (const StoreError& e) {
            std::fprintf(stderr, "zorvik-server: a write failed: %s\n", e.what());
        }
    }
}

}  // namespace zs
