/*
 * Post queues tasks and starts the thread, Run takes them off one at a time with the lock released
 * while a task runs, and Stop ends both for good.
 */
#include "services/native/Worker.h"

namespace opaline {

void Worker::Post(std::function<void()> task) {
    std::lock_guard guard(lock);
    if (stopping) return;
    tasks.push_back(std::move(task));
    if (!thread.joinable()) {
        thread = std::thread([this] { Run(); });
        // Set while the lock is held, which Run needs first, so the id is in place before a task
        // can ask OnThisThread.
        threadId = thread.get_id();
    }
    wake.notify_one();
}

void Worker::Stop() {
    std::thread running;
    {
        std::lock_guard guard(lock);
        stopping = true;
        tasks.clear();
        running = std::move(thread);
        wake.notify_all();
        idle.notify_all();
    }
    // Joined outside the lock, because Run needs it to see the stop. A task that calls Stop cannot
    // join its own thread, so that one is detached.
    if (running.joinable() && running.get_id() != std::this_thread::get_id()) running.join();
    if (running.joinable()) running.detach();
}

void Worker::WaitIdle(std::chrono::milliseconds limit) {
    if (OnThisThread()) return;
    std::unique_lock guard(lock);
    idle.wait_for(guard, limit, [this] { return stopping || (tasks.empty() && !busy); });
}

bool Worker::Stopping() const {
    std::lock_guard guard(lock);
    return stopping;
}

void Worker::Run() {
    std::unique_lock guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return stopping || !tasks.empty(); });
        if (stopping) return;
        auto task = std::move(tasks.front());
        tasks.pop_front();
        busy = true;
        guard.unlock();
        task();
        task = nullptr;  // its captures go before the lock is taken again
        guard.lock();
        busy = false;
        if (tasks.empty()) idle.notify_all();
    }
}

}  // namespace opaline
