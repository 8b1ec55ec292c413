#pragma once
/// The library's named events: listeners of three kinds, and emission, which always delivers on
/// the worker thread in the order of emission. A once-listener hears at most one event, and no
/// listener hears anything after its removal has returned.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "services/native/Worker.h"

namespace opaline {

using ContextCallback = void (*)(intptr_t context, const char* event, const char* data);
using EmitCallback = void (*)(const char* event, const char* data);
using RemovableCallback = int32_t (*)(const char* event, const char* data);

class EventHub {
public:
    explicit EventHub(Worker& worker) : worker(worker) {}

    void AddContextListener(std::string event, intptr_t context, ContextCallback callback,
                            bool once);
    /// Waits for a delivery to that listener that is under way on another thread.
    void RemoveContextListener(const std::string& event, intptr_t context,
                               ContextCallback callback);
    void AddListener(std::string event, EmitCallback callback, bool once);
    /// The callback answers non-zero when it wants to hear no more.
    void AddRemovableListener(std::string event, RemovableCallback callback);

    /// Delivers to every listener of `event`, then calls `done` (if any) with the same texts.
    void Emit(const std::string& event, const std::string& data = {}, EmitCallback done = nullptr);
    /// Called on the worker for every emitted event, after its listeners (the config triggers).
    void SetObserver(std::function<void(const std::string& event)> observer);
    /// An emission of `event` that finds nobody listening is kept, and delivered once someone
    /// starts to: a launch link comes before the game has had a chance to listen for it.
    void KeepUnheard(std::string event);

private:
    struct Listener {
        uint64_t id = 0;
        std::string event{};
        intptr_t context = 0;
        ContextCallback withContext = nullptr;
        EmitCallback plain = nullptr;
        RemovableCallback removable = nullptr;
        bool once = false;
    };
    void Add(Listener listener);
    void Deliver(const std::string& event, const std::string& data);

    Worker& worker;
    std::mutex lock;
    std::condition_variable delivered;
    std::vector<Listener> listeners;
    std::function<void(const std::string&)> observer;
    uint64_t nextId = 1;
    uint64_t inFlight = 0;          // the listener being called right now, 0 for none
    std::vector<std::string> kept;  // events whose emissions wait
    std::vector<std::pair<std::string, std::string>> unheard;  // event and data, oldest first
};

}  // namespace opaline
