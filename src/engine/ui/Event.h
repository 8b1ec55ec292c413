#pragma once
/// A list of callables that a widget fires, each run as a callback of the widget so that a fault
/// inside one is caught, counted and named, and the rest still run. Click handlers receive the
/// clicked object, so that one listener can serve several buttons by name. A handler that must
/// stop listening before the event's owner is gone removes itself by the id that Add gave.

#include <functional>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    using Id = unsigned;

    Id Add(Handler handler) {
        handlers.push_back({++lastId, std::move(handler)});
        return lastId;
    }
    void Remove(Id id) {
        std::erase_if(handlers, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }

    void Fire(Behaviour& source, const char* name, Args... args) {
        auto copy = handlers;  // a handler may add, remove or clear handlers
        for (auto& entry : copy) World::Get().Call(source, name, [&] { entry.handler(args...); });
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    std::vector<Entry> handlers;
    Id lastId = 0;
};

}  // namespace engine
