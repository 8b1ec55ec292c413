#pragma once
/// A thread of the library's own with a first-in-first-out queue of tasks: callbacks to the game
/// and downloads run here, never on the caller's thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace opaline {

class Worker {
public:
    Worker() = default;
    ~Worker() { Stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Queues a task; the thread starts with the first one. Dropped once stopped.
    void Post(std::function<void()> task);
    /// Drops what is still queued and waits for the running task to end. Final.
    void Stop();
    /// Waits until nothing is queued or running, for at most `limit` of real time; at once on
    /// the worker's own thread.
    void WaitIdle(std::chrono::milliseconds limit);
    bool OnThisThread() const { return std::this_thread::get_id() == threadId.load(); }
    bool Stopping() const;

private:
    void Run();

    mutable std::mutex lock;
    std::condition_variable wake, idle;
    std::deque<std::function<void()>> tasks;
    std::thread thread;
    std::atomic<std::thread::id> threadId{};
    bool stopping = false;
    bool busy = false;  // a task is running
};

}  // namespace opaline
