#include "services/sdk/OpalineEvents.h"

#include <algorithm>
#include <iterator>

#include "engine/platform/Log.h"
#include "services/sdk/OpalineSdk.h"

namespace {

/// A drain also runs what the main thread queues while it runs, but gives up after this many
/// rounds so that a library that keeps calling back cannot hold the frame.
constexpr int kDrainRounds = 8;

void NativeLog(const std::string& line) {
    // Records still registered at exit go after the logs they would write to.
    if (!OpalineSdk::EditorMode() && !OpalineSdk::ShutDown()) OpalineSdk::Platform::Log(line);
}

}  // namespace

OpalineEvent::OpalineEvent() {
    NativeLog("OpalineEvent::CTOR::" + std::to_string(++s_ctorCount));
}

OpalineEvent::~OpalineEvent() {
    NativeLog("OpalineEvent::DTOR::" + std::to_string(--s_ctorCount));
}

std::shared_ptr<OpalineEvent> OpalineEvent::CreateEvent(const std::string& event,
                                                        const OpalineListener& callback) {
    auto record = std::make_shared<OpalineEvent>();
    record->EventName = event;
    record->Callback = callback;
    OpalineEvents::s_activeEventListeners.push_back(record);
    return record;
}

bool OpalineEvent::Equals(const std::string& event, const OpalineListener& callback) const {
    return EventName == event && Callback == callback;
}

std::shared_ptr<OpalineEvent> OpalineEvents::FindOpalineEvent(const std::string& event,
                                                              const OpalineListener& callback) {
    for (const auto& record : s_activeEventListeners)
        if (record->Equals(event, callback)) return record;
    return nullptr;
}

bool OpalineEvents::RemoveOpalineEvent(const std::shared_ptr<OpalineEvent>& record) {
    auto it = std::find(s_activeEventListeners.begin(), s_activeEventListeners.end(), record);
    if (it == s_activeEventListeners.end()) return false;
    s_activeEventListeners.erase(it);
    return true;
}

intptr_t OpalineEvents::TakeHandle(const std::shared_ptr<OpalineEvent>& record) {
    auto value = reinterpret_cast<intptr_t>(record.get());
    std::lock_guard guard(s_handleLock);
    for (auto& [handle, entry] : s_handles)
        if (handle == value) {
            ++entry.references;
            return value;
        }
    s_handles.emplace_back(value, Handle{record, 1});
    return value;
}

int OpalineEvents::ReleaseHandle(intptr_t value) {
    std::shared_ptr<OpalineEvent> last;  // freed outside the lock: its destructor logs
    std::lock_guard guard(s_handleLock);
    for (auto it = s_handles.begin(); it != s_handles.end(); ++it) {
        if (it->first != value) continue;
        int left = --it->second.references;
        if (left <= 0) {
            last = std::move(it->second.record);
            s_handles.erase(it);
        }
        return left;
    }
    return 0;
}

std::shared_ptr<OpalineEvent> OpalineEvents::ResolveHandle(intptr_t value) {
    std::lock_guard guard(s_handleLock);
    for (auto& [handle, entry] : s_handles)
        if (handle == value) return entry.record;
    return nullptr;
}

int OpalineEvents::HandleReferences(intptr_t value) {
    std::lock_guard guard(s_handleLock);
    for (auto& [handle, entry] : s_handles)
        if (handle == value) return entry.references;
    return 0;
}

void OpalineEvents::StaticEmitWithContextCallback(intptr_t context, const char* event,
                                                  const char* data) {
    // The texts stay the library's: copy them before leaving its thread.
    RunOnMainThread([context, e = std::string(event ? event : ""),
                     d = std::string(data ? data : "")] { Deliver(context, e, d); });
}

void OpalineEvents::Deliver(intptr_t context, const std::string& event, const std::string& data) {
    if (!context) return;
    std::shared_ptr<OpalineEvent> record = ResolveHandle(context);
    // Handles stand for records only, so a context that is not one of ours resolves to nothing:
    // that is the library handing back something it was never given, and it is said so.
    if (!record) {
        if (!OpalineSdk::EditorMode())
            OpalineSdk::Platform::LogError("callback is not an OpalineEvent");
        return;
    }
    record->Callback(event, data);
    if (record->Behaviour == OpalineEvent::eBehaviour::always) return;
    if (RemoveOpalineEvent(record)) {
        NativeLog("removing s_activeEventListeners:" +
                  std::to_string(s_activeEventListeners.size() + 1));
        NativeLog("s_activeEventListeners:" + std::to_string(s_activeEventListeners.size()));
    } else if (!OpalineSdk::EditorMode()) {
        OpalineSdk::Platform::LogError("s_activeEventListeners does not contain event");
    }
    record.reset();
    NativeLog("Marshal.Release:" + std::to_string(ReleaseHandle(context)));
}

void OpalineEvents::RunOnMainThread(std::function<void()> action) {
    RunOnMainThread(ActionWrapper(std::move(action)));
}

void OpalineEvents::RunOnMainThread(engine::Routine routine) {
    auto shared = std::make_shared<engine::Routine>(std::move(routine));
    std::lock_guard guard(s_queueLock);
    s_executionQueue.emplace_back([shared] {
        if (OpalineEvents* events = Instance()) events->StartRoutine(std::move(*shared));
    });
}

engine::Routine OpalineEvents::ActionWrapper(std::function<void()> action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::log::Error("a services callback failed: {}", e.what());
    }
    co_await engine::NextFrame{};
}

void OpalineEvents::OnFrame() {
    // The steps run outside the lock: a listener may then wait for a library thread (removing a
    // listener waits for a delivery under way) without that thread waiting for the drain.
    for (int round = 0; round < kDrainRounds; ++round) {
        std::deque<std::function<void()>> steps;
        {
            std::lock_guard guard(s_queueLock);
            steps.swap(s_executionQueue);
        }
        if (steps.empty()) return;
        while (!steps.empty()) {
            auto step = std::move(steps.front());
            steps.pop_front();
            try {
                step();
            } catch (...) {
                // What is left goes back to the front and runs in the next frame.
                std::lock_guard guard(s_queueLock);
                s_executionQueue.insert(s_executionQueue.begin(),
                                        std::make_move_iterator(steps.begin()),
                                        std::make_move_iterator(steps.end()));
                throw;
            }
        }
    }
}
