/*
 * Keeps posted calls in a map ordered by due time, on a clock that moves only in BeginFrame. Each
 * frame takes out what is due, runs main-thread calls in place and queues the others for the
 * worker. One mutex guards the clock, the map, the queue and the stop flag, and is released while
 * a call runs.
 */
#include "platform/services/callbacks.h"

#include <vector>

#include "engine/base/log.h"

namespace platform {

void Callbacks::OnMainThread(std::function<void()> call, double delaySeconds) {
    Post({std::move(call), false}, delaySeconds);
}

void Callbacks::OnWorker(std::function<void()> call, double delaySeconds) {
    Post({std::move(call), true}, delaySeconds);
}

void Callbacks::Post(Pending callback, double delaySeconds) {
    const std::scoped_lock lock(mutex);
    if (!isStopped && callback.call) pending.emplace(now + delaySeconds, std::move(callback));
}

void Callbacks::BeginFrame(double realSeconds) {
    std::vector<Pending> due;
    {
        const std::scoped_lock lock(mutex);
        now += realSeconds;
        // Calls with equal times keep the order in which they were posted.
        while (!pending.empty() && pending.begin()->first <= now) {
            due.push_back(std::move(pending.extract(pending.begin()).mapped()));
        }
    }
    // The lock is free by now, so a call may post another. Even with no delay, that one waits for
    // the next frame.
    for (Pending& callback : due) {
        if (callback.isForWorker) {
            HandToWorker(std::move(callback.call));
        } else {
            callback.call();
        }
    }
}

void Callbacks::HandToWorker(std::function<void()> call) {
    std::unique_lock lock(mutex);
    work.push_back(std::move(call));
    changed.notify_all();
    if (mode == Worker::IsAwaited) changed.wait(lock, [this] { return work.empty(); });
}

void Callbacks::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isStopped || !work.empty(); });
        if (isStopped) return;

        const std::function<void()>& call = work.front();
        lock.unlock();
        try {
            call();
        } catch (const std::exception& error) {
            engine::Log::Error("A device callback failed. {}", error.what());
        }
        lock.lock();
        // Removed only after it has run, because an empty queue tells a waiting frame that the
        // work is finished. Appending to a deque leaves the reference to its front valid.
        work.pop_front();
        changed.notify_all();
    }
}

void Callbacks::Stop() {
    {
        const std::scoped_lock lock(mutex);
        isStopped = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
    pending.clear();
    work.clear();
}

}  // namespace platform
