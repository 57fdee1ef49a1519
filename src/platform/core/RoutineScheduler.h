#pragma once
#include <list>
#include <memory>

#include "platform/core/Routine.h"

namespace zb {

class Time;

namespace detail {
struct Task {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine of the chain
    WaitState wait;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};
}  // namespace detail

// Runs the timed routines of all components once per frame, after the updates.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. A routine that ends inside the call
    // leaves nothing behind, and the handle it returns then stops nothing.
    RoutineHandle start(Component* owner, Routine routine);
    void stop(RoutineHandle h);
    void stopAll(const Component* owner);
    bool isRunning(RoutineHandle h) const;
    std::size_t count(const Component* owner) const;
    std::size_t count() const;

    void tick();  // resume every routine whose wait is over
    void clear();

    // Used by the awaiters.
    void suspend(detail::Task& task, std::coroutine_handle<> h, WaitState::Kind kind, double seconds,
                 std::function<bool()> predicate);

private:
    bool ready(const detail::Task& t) const;
    void resume(detail::Task& t);
    void collect();

    const Time& time_;
    std::list<std::unique_ptr<detail::Task>> tasks_;
    std::uint64_t nextId_ = 0;
    int depth_ = 0;
    bool ticking_ = false;
};

}  // namespace zb
