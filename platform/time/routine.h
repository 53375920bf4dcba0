#pragma once
// Resumable routines: C++20 coroutines owned by a component.
//
//   Routine Bowler::runUp() {
//       co_await wait(0.4f);          // scaled time: frozen while timeScale is 0
//       co_await waitRealtime(1.0f);  // real time: runs through a pause
//       co_await nextFrame();
//       co_await otherRoutine();      // runs it to its end, then carries on
//   }
//   startRoutine(runUp());
//
// stopAllRoutines() (or the owner's destruction) destroys every pending one: nothing
// after its current wait runs.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : int { None = 0, ScaledTime = 1, RealTime = 2, Frame = 3, Until = 4 };

// What a suspended routine waits for. The scheduler arms it (turns the duration into a
// wake time) right after the routine suspends, so awaitables need no clock of their own.
struct WaitCondition {
    WaitKind kind = WaitKind::None;
    double duration = 0.0;           // seconds, for ScaledTime and RealTime
    double until = 0.0;              // wake time, set when armed
    std::int64_t armedFrame = -1;    // frame it suspended in; -1 until armed
    std::function<bool()> predicate; // for Until
};

class Routine {
  public:
    struct promise_type {
        WaitCondition wait;
        std::coroutine_handle<promise_type> child;  // the routine this one awaits
        std::coroutine_handle<promise_type> parent; // who resumes when this one ends
        bool done = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                h.promise().done = true;
                if (auto parent = h.promise().parent) {
                    parent.promise().child = {};
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.promise().done; }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another runs the child now until its first wait; the
    // parent resumes when the child ends.
    bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(Handle parent) {
        handle_.promise().parent = parent;
        parent.promise().child = handle_;
        return handle_;
    }
    void await_resume() noexcept {}

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. Each stores its condition on the routine that awaits it.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(condition); }
    void await_resume() noexcept {}
};

// A routine never resumes in the frame it suspended in: wait(0) and nextFrame() both
// come back on the next frame.
inline WaitAwaiter wait(float seconds) {
    return {WaitCondition{WaitKind::ScaledTime, seconds, 0.0, -1, {}}};
}
inline WaitAwaiter waitRealtime(float seconds) {
    return {WaitCondition{WaitKind::RealTime, seconds, 0.0, -1, {}}};
}
inline WaitAwaiter nextFrame() {
    return {WaitCondition{WaitKind::Frame, 0.0, 0.0, -1, {}}};
}
inline WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return {WaitCondition{WaitKind::Until, 0.0, 0.0, -1, std::move(predicate)}};
}

} // namespace engine
