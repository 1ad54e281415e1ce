#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

/// The answers that device services still owe. Each falls due at the start of a frame and then runs, in the order
/// due, either on the main thread or on one worker thread.
class Callbacks {
public:
    enum class Worker {
        RunsFreely,
        /// The frame waits for the worker, so that a run does not depend on how threads are scheduled.
        IsAwaited,
    };

    explicit Callbacks(Worker mode) : mode(mode) {}
    ~Callbacks() { Stop(); }

    // Either may be called on any thread.
    void OnMainThread(std::function<void()> call, double delaySeconds = 0);
    void OnWorker(std::function<void()> call, double delaySeconds = 0);

    void BeginFrame(double realSeconds);
    /// Lets a call that is under way finish, and drops the rest and all that are posted later.
    void Stop();

private:
    struct Pending {
        std::function<void()> call;
        bool isForWorker;
    };

    void Post(Pending callback, double delaySeconds);
    void HandToWorker(std::function<void()> call);
    void Work();

    const Worker mode;
    std::mutex mutex;
    std::condition_variable changed;
    double now = 0;
    std::multimap<double, Pending> pending;
    /// Its first call stays in it while it runs.
    std::deque<std::function<void()>> work;
    bool isStopped = false;
    std::thread worker{[this] { Work(); }};
};

}  // namespace platform
