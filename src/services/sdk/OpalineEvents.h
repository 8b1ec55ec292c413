#pragma once
/// The event bus of the services: a registry of listener records that the library calls back
/// through reference-counted handles, and a queue of work for the main thread that any thread
/// may add to and that is drained once per frame.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "services/sdk/OUSingleton.h"
#include "services/sdk/OpalineListener.h"

class OpalineEvents : public OUSingleton<OpalineEvents> {
public:
    /// One listener: its event, its callback and whether it hears once or always.
    class OpalineEvent {
    public:
        enum class eBehaviour : int32_t { once = 0, always = 1 };

        eBehaviour Behaviour = eBehaviour::once;
        std::string EventName;
        OpalineListener Callback;
        /// Records alive right now.
        static inline std::atomic<int32_t> s_ctorCount{0};

        /// A new record, already in the registry.
        static std::shared_ptr<OpalineEvent> CreateEvent(const std::string& event,
                                                         const OpalineListener& callback);
        bool Equals(const std::string& event, const OpalineListener& callback) const;

        OpalineEvent();
        ~OpalineEvent();
        OpalineEvent(const OpalineEvent&) = delete;
        OpalineEvent& operator=(const OpalineEvent&) = delete;
    };

    /// The event callback that the library calls, on any of its threads.
    static void StaticEmitWithContextCallback(intptr_t context, const char* event,
                                              const char* data);
    /// Queue work for the main thread; callable from any thread.
    static void RunOnMainThread(std::function<void()> action);
    static void RunOnMainThread(engine::Routine routine);
    /// A routine that runs the action at once, then waits one frame and ends.
    static engine::Routine ActionWrapper(std::function<void()> action);

    static std::shared_ptr<OpalineEvent> FindOpalineEvent(const std::string& event,
                                                          const OpalineListener& callback);
    static bool RemoveOpalineEvent(const std::shared_ptr<OpalineEvent>& record);
    static size_t ActiveListenerCount() { return s_activeEventListeners.size(); }
    /// Steps waiting for the next drain.
    static size_t PendingSteps() {
        std::lock_guard guard(s_queueLock);
        return s_executionQueue.size();
    }

    // Handles: the same value for a record every time it is taken, counting references.
    static intptr_t TakeHandle(const std::shared_ptr<OpalineEvent>& record);
    /// Drops one reference; answers how many are left.
    static int ReleaseHandle(intptr_t handle);
    static std::shared_ptr<OpalineEvent> ResolveHandle(intptr_t handle);
    static int HandleReferences(intptr_t handle);

private:
    /// The drain.
    void OnFrame() override;
    static void Deliver(intptr_t context, const std::string& event, const std::string& data);

    struct Handle {
        std::shared_ptr<OpalineEvent> record;
        int references = 0;
    };

    static inline std::recursive_mutex s_queueLock;
    static inline std::deque<std::function<void()>> s_executionQueue;
    static inline std::vector<std::shared_ptr<OpalineEvent>> s_activeEventListeners;
    static inline std::mutex s_handleLock;
    static inline std::vector<std::pair<intptr_t, Handle>> s_handles;
};

using OpalineEvent = OpalineEvents::OpalineEvent;
