#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace zb {

class Component;
class RoutineScheduler;

namespace detail {
struct Task;
// The task whose coroutine chain is running right now (set by the scheduler around every resume).
extern thread_local Task* currentTask;
}  // namespace detail

// A timed routine: a coroutine that waits on game time, real time, a condition or the next frame.
//   Routine countDown(int s) { while (s > 0) { co_await Wait(1.0f); --s; } }
// Start it with Component::startRoutine. A routine may co_await another Routine: the child runs at
// once and the parent continues when it ends (inline, if the child never had to wait).
class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto waiting = h.promise().parent;
                return waiting ? waiting : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting a child routine.
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(std::coroutine_handle<> parent) {
        h_.resume();
        if (h_.done()) return false;  // finished without waiting: the parent goes on inline
        h_.promise().parent = parent;
        return true;
    }
    void await_resume() {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Identifies a started routine, to stop it.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct WaitState {
    enum class Kind { NextFrame, Scaled, Realtime, Until };
    Kind kind = Kind::NextFrame;
    double until = 0.0;    // target time for Scaled and Realtime
    double seconds = 0.0;  // the wait asked for
    std::function<bool()> predicate;
    std::int64_t frame = 0;  // the frame it suspended in; it never resumes in that same frame
};

namespace detail {
void suspendCurrent(std::coroutine_handle<> h, WaitState::Kind kind, double seconds,
                    std::function<bool()> predicate);
}

// Waits the given seconds of scaled game time (never less than until the next frame).
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::suspendCurrent(h, WaitState::Kind::Scaled, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

// Waits the given seconds of unscaled time: runs on while the game is paused.
struct WaitRealtime {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::suspendCurrent(h, WaitState::Kind::Realtime, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::suspendCurrent(h, WaitState::Kind::NextFrame, 0.0, nullptr);
    }
    void await_resume() const noexcept {}
};

// Waits from the next frame on until the predicate holds. g++ 12 destroys a non-trivial temporary
// inside a co_await operand twice, so name it first:  auto w = WaitUntil(...); co_await w;
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::suspendCurrent(h, WaitState::Kind::Until, 0.0, predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace zb
