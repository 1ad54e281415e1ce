/*
 * Drives coroutines over many frames. A co_await records in the promise either a Wait or an inner
 * routine, and each ResumeDue pass asks that record whether the routine may go on. An error is
 * parked in the promise and thrown again by Resume.
 */
#include "engine/scene/routine.h"

#include "engine/base/time.h"

namespace engine {

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.IsAtEndOfFrame = true};
}

Wait WaitForSeconds(float seconds) {
    return {.IsOver = [end = Time::Now() + seconds] { return Time::Now() >= end; }};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {.IsOver = std::move(condition), .MayPassAtOnce = true};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& next) {
    wait = &next;
    inner = nullptr;
    waitingSinceFrame = Time::FrameCount();
    return {next.MayPassAtOnce && next.IsOver()};
}

// The inner routine runs at once, inside the co_await, so one that ends without waiting does not
// suspend the outer. Its error is thrown from here into the outer body.
Routine::promise_type::Pause Routine::promise_type::await_transform(const Routine& next) {
    inner = &next;
    Resume(next.handle);
    return {next.handle.done()};
}

void Routine::Resume(std::coroutine_handle<promise_type> handle) {
    handle.resume();
    if (const auto error = std::exchange(handle.promise().error, nullptr)) std::rethrow_exception(error);
}

void Routine::ResumeIfDue(std::coroutine_handle<promise_type> handle, Owner owner, bool isEndOfFrame) {
    if (handle.done() || !owner.IsAlive()) return;

    const promise_type& state = handle.promise();
    if (state.inner) {
        // If the inner routine ends in this pass, the outer goes on in the same pass, unless the
        // owner has died meanwhile.
        ResumeIfDue(state.inner->handle, owner, isEndOfFrame);
        if (!state.inner->handle.done() || !owner.IsAlive()) return;
    } else {
        if (state.wait->IsAtEndOfFrame != isEndOfFrame) return;
        // Without this, a wait begun earlier in the frame could end in that same frame.
        if (!isEndOfFrame && state.waitingSinceFrame == Time::FrameCount()) return;
        if (state.wait->IsOver && !state.wait->IsOver()) return;
    }
    Resume(handle);
}

void Routines::Start(Owner owner, Routine routine) {
    Routine::Resume(routine.handle);
    if (!routine.handle.done()) Instance().started.push_back({owner, std::move(routine)});
}

// The count is taken first, so a routine started during the pass is not visited before the next
// one.
void Routines::ResumeDue(bool isEndOfFrame) {
    // By index, because a routine may start others.
    for (size_t i = 0, count = started.size(); i < count; ++i) {
        Routine::ResumeIfDue(started[i].routine.handle, started[i].owner, isEndOfFrame);
    }
    std::erase_if(started, [](const Started& entry) { return entry.routine.handle.done() || !entry.owner.IsAlive(); });
}

}  // namespace engine
