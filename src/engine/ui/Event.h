#pragma once
/// A list of callables that a widget fires, each run as a callback of the widget so that a fault
/// inside one is caught, counted and named, and the rest still run. Click handlers receive the
/// clicked object, so that one listener can serve several buttons by name.

#include <functional>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { handlers.push_back(std::move(handler)); }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }

    void Fire(Behaviour& source, const char* name, Args... args) {
        auto copy = handlers;  // a handler may add or clear handlers
        for (auto& handler : copy) World::Get().Call(source, name, [&] { handler(args...); });
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace engine
