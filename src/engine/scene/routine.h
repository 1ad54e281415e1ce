#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/ref.h"

namespace engine {

/// What a routine can wait for, besides another routine.
struct Wait {
    /// Asked once a frame; empty means yes.
    std::function<bool()> IsOver;
    bool IsAtEndOfFrame = false;
    bool MayPassAtOnce = false;
};

Wait NextFrame();
/// After this frame's drawing.
Wait EndOfFrame();
/// Scaled time. Never ends within the frame in which it began.
Wait WaitForSeconds(float seconds);
/// Does not wait at all when the condition already holds.
Wait WaitUntil(std::function<bool()> condition);

/// A function that stops and goes on in a later frame:
///
///     Routine Door::Open() {
///         co_await WaitForSeconds(0.5f);
///         co_await Swing();  // another routine, to its end
///     }
///
/// It does nothing until it is started or awaited. Take arguments by value, and do not write one as a lambda that
/// captures. An error thrown in it reaches whoever started or resumed it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Pause {
            bool isOver;
            bool await_ready() const { return isOver; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
        };
        Pause await_transform(const Wait& next);
        Pause await_transform(const Routine& next);

        // What it waits for is a temporary of the co_await expression, and so lasts until it is resumed.
        const Wait* wait = nullptr;
        const Routine* inner = nullptr;
        int64_t waitingSinceFrame = 0;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Routines;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    static void Resume(std::coroutine_handle<promise_type> handle);
    static void ResumeIfDue(std::coroutine_handle<promise_type> handle, Owner owner, bool isEndOfFrame);

    std::coroutine_handle<promise_type> handle;
};

/// Keeps the started routines and resumes them, in the order started, until they or their owners end.
class Routines : public Current<Routines> {
public:
    static void Start(Owner owner, Routine routine);

    void Update() { ResumeDue(false); }
    void EndFrame() { ResumeDue(true); }

private:
    struct Started {
        Owner owner;
        Routine routine;
    };

    void ResumeDue(bool isEndOfFrame);

    std::vector<Started> started;
};

}  // namespace engine
