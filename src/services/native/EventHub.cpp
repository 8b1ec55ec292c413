#include "services/native/EventHub.h"

#include <algorithm>

namespace opaline {
namespace {

constexpr size_t kMostUnheard = 16;  // the oldest goes first

}  // namespace

void EventHub::Add(Listener listener) {
    std::vector<std::string> waiting;
    {
        std::lock_guard guard(lock);
        listener.id = nextId++;
        for (auto it = unheard.begin(); it != unheard.end();)
            if (it->first == listener.event) {
                waiting.push_back(std::move(it->second));
                it = unheard.erase(it);
            } else {
                ++it;
            }
        const std::string event = listener.event;
        listeners.push_back(std::move(listener));
        // Posted under the lock, so that they go before anything emitted after this returns.
        for (std::string& data : waiting)
            worker.Post([this, event, data = std::move(data)] { Deliver(event, data); });
    }
}

void EventHub::KeepUnheard(std::string event) {
    std::lock_guard guard(lock);
    kept.push_back(std::move(event));
}

void EventHub::AddContextListener(std::string event, intptr_t context, ContextCallback callback,
                                  bool once) {
    Add({.id = 0,
         .event = std::move(event),
         .context = context,
         .withContext = callback,
         .once = once});
}

void EventHub::AddListener(std::string event, EmitCallback callback, bool once) {
    Add({.id = 0, .event = std::move(event), .plain = callback, .once = once});
}

void EventHub::AddRemovableListener(std::string event, RemovableCallback callback) {
    Add({.id = 0, .event = std::move(event), .removable = callback});
}

void EventHub::RemoveContextListener(const std::string& event, intptr_t context,
                                     ContextCallback callback) {
    std::unique_lock guard(lock);
    uint64_t removed = 0;
    std::erase_if(listeners, [&](const Listener& l) {
        bool match = l.event == event && l.context == context && l.withContext == callback;
        if (match) removed = l.id;
        return match;
    });
    // A listener that removes itself from inside its own callback must not wait for itself.
    if (removed && !worker.OnThisThread())
        delivered.wait(guard, [&] { return inFlight != removed; });
}

void EventHub::SetObserver(std::function<void(const std::string&)> newObserver) {
    std::lock_guard guard(lock);
    observer = std::move(newObserver);
}

void EventHub::Emit(const std::string& event, const std::string& data, EmitCallback done) {
    worker.Post([this, event, data, done] {
        Deliver(event, data);
        if (done) done(event.c_str(), data.c_str());
    });
}

void EventHub::Deliver(const std::string& event, const std::string& data) {
    std::vector<uint64_t> ids;
    std::function<void(const std::string&)> watch;
    {
        std::lock_guard guard(lock);
        for (const Listener& l : listeners)
            if (l.event == event) ids.push_back(l.id);
        watch = observer;
        if (ids.empty() && std::find(kept.begin(), kept.end(), event) != kept.end()) {
            if (unheard.size() >= kMostUnheard) unheard.erase(unheard.begin());
            unheard.emplace_back(event, data);
        }
    }
    for (uint64_t id : ids) {
        Listener listener;
        {
            std::lock_guard guard(lock);
            auto it = std::find_if(listeners.begin(), listeners.end(),
                                   [id](const Listener& l) { return l.id == id; });
            if (it == listeners.end()) continue;  // removed meanwhile
            listener = *it;
            if (listener.once) listeners.erase(it);
            inFlight = id;
        }
        bool drop = false;
        if (listener.withContext)
            listener.withContext(listener.context, event.c_str(), data.c_str());
        else if (listener.plain)
            listener.plain(event.c_str(), data.c_str());
        else if (listener.removable)
            drop = listener.removable(event.c_str(), data.c_str()) != 0;
        {
            std::lock_guard guard(lock);
            inFlight = 0;
            if (drop) std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
        }
        delivered.notify_all();
    }
    if (watch) watch(event);
}

}  // namespace opaline
