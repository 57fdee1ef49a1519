#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace zb {

namespace detail {
thread_local Task* currentTask = nullptr;

void suspendCurrent(std::coroutine_handle<> h, WaitState::Kind kind, double seconds,
                    std::function<bool()> predicate) {
    Task* t = currentTask;
    if (!t) {
        // Awaited outside any started routine: nothing would ever resume it.
        Log::error("a routine waited without being started by startRoutine");
        return;
    }
    Engine::current().routines().suspend(*t, h, kind, seconds, std::move(predicate));
}
}  // namespace detail

namespace {
// Waits are written in float seconds (0.3f is a hair above 0.3) and the clock sums 1/60 steps in
// double: a tolerance well above float rounding, far below a frame, keeps Wait(0.3f) at 18 frames.
double tolerance(double seconds) { return 1e-6 * std::max(1.0, std::abs(seconds)); }

struct CurrentTaskScope {
    detail::Task* saved;
    explicit CurrentTaskScope(detail::Task* t) : saved(detail::currentTask) { detail::currentTask = t; }
    ~CurrentTaskScope() { detail::currentTask = saved; }
};
}  // namespace

RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<detail::Task>();
    task->id = ++nextId_;
    task->owner = owner;
    task->leaf = routine.handle();
    task->root = std::move(routine);
    detail::Task& t = *task;
    tasks_.push_back(std::move(task));
    resume(t);
    RoutineHandle h{t.id};
    if (t.finished || t.stopped) {
        collect();
        return {};
    }
    return h;
}

void RoutineScheduler::suspend(detail::Task& task, std::coroutine_handle<> h, WaitState::Kind kind,
                               double seconds, std::function<bool()> predicate) {
    task.leaf = h;
    task.wait.kind = kind;
    task.wait.frame = time_.frame();
    task.wait.predicate = std::move(predicate);
    task.wait.seconds = seconds;
    switch (kind) {
        case WaitState::Kind::Scaled: task.wait.until = time_.now() + seconds; break;
        case WaitState::Kind::Realtime: task.wait.until = time_.unscaledNow() + seconds; break;
        default: task.wait.until = 0.0; break;
    }
}

bool RoutineScheduler::ready(const detail::Task& t) const {
    if (t.stopped || t.finished || t.running) return false;
    if (time_.frame() <= t.wait.frame) return false;
    switch (t.wait.kind) {
        case WaitState::Kind::NextFrame: return true;
        case WaitState::Kind::Scaled: return time_.now() + tolerance(t.wait.seconds) >= t.wait.until;
        case WaitState::Kind::Realtime: return time_.unscaledNow() + tolerance(t.wait.seconds) >= t.wait.until;
        case WaitState::Kind::Until: return !t.wait.predicate || t.wait.predicate();
    }
    return false;
}

void RoutineScheduler::resume(detail::Task& t) {
    CurrentTaskScope scope(&t);
    t.running = true;
    ++depth_;
    auto leaf = t.leaf;
    t.leaf = {};
    leaf.resume();
    --depth_;
    t.running = false;
    if (t.root.done()) {
        t.finished = true;
        auto& p = t.root.handle().promise();
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& e) {
                Log::error(std::string("routine failed: ") + e.what());
            } catch (...) {
                Log::error("routine failed");
            }
        }
    } else if (!t.leaf) {
        // Suspended on something other than our awaiters: it can never be resumed.
        Log::error("a routine suspended outside the engine's waits and was dropped");
        t.finished = true;
    }
}

void RoutineScheduler::tick() {
    // Resume only tasks that existed when the tick began; new ones wait for the next frame anyway.
    std::vector<detail::Task*> snapshot;
    snapshot.reserve(tasks_.size());
    for (auto& t : tasks_) snapshot.push_back(t.get());
    ticking_ = true;
    for (auto* t : snapshot) {
        if (ready(*t)) resume(*t);
    }
    ticking_ = false;
    collect();
}

void RoutineScheduler::stop(RoutineHandle h) {
    for (auto& t : tasks_) {
        if (t->id == h.id) t->stopped = true;
    }
    collect();
}

void RoutineScheduler::stopAll(const Component* owner) {
    // Called for every component of every object a scene unload destroys: most own no routine.
    bool any = false;
    for (auto& t : tasks_) {
        if (t->owner == owner && !t->stopped) {
            t->stopped = true;
            any = true;
        }
    }
    if (any) collect();
}

bool RoutineScheduler::isRunning(RoutineHandle h) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](auto& t) { return t->id == h.id && !t->stopped && !t->finished; });
}

std::size_t RoutineScheduler::count(const Component* owner) const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [&](auto& t) {
        return t->owner == owner && !t->stopped && !t->finished;
    }));
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->stopped && !t->finished; }));
}

void RoutineScheduler::collect() {
    // A coroutine frame is freed only while no routine runs and no tick walks the list: a routine that
    // stops itself or another one is freed once the resume or the tick is over.
    if (depth_ > 0 || ticking_) return;
    tasks_.remove_if([](auto& t) { return (t->stopped || t->finished) && !t->running; });
}

void RoutineScheduler::clear() {
    for (auto& t : tasks_) t->stopped = true;
    collect();
}

}  // namespace zb
