/*
 * Handles a behaviour's enabled flag, its timed work and its messages by name. Starting a routine
 * or delayed call takes an id from NextTimedId, which reports the behaviour to the World when both
 * lists are empty, and then appends an entry. Stopping or cancelling only sets a flag on that
 * entry.
 */
#include "engine/scene/Behaviour.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before creation, or under an inactive object, only the flag changes and the World is not
    // told.
    if (!owner->ActiveInHierarchy() || !created) return;
    World& world = World::Get();
    if (value)
        world.EnableBehaviour(*this);
    else
        world.DisableBehaviour(*this);
}

std::string Behaviour::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The last "::" of a template name may lie inside its arguments, so such names stay whole:
    // engine::Door becomes Door, but cutting Pool<game::Car> would leave Car>.
    if (name.find('<') == std::string::npos) {
        auto colon = name.rfind("::");
        if (colon != std::string::npos) name = name.substr(colon + 2);
    }
    return name;
}

uint64_t Behaviour::NextTimedId() {
    // This tests the lists before the caller adds its entry, so the id must be taken first.
    // Flagged entries still count as timed work.
    if (routines.empty() && invokes.empty()) World::Get().RoutinesStarted(*this);
    return nextId++;
}

uint64_t Behaviour::StartRoutine(Routine routine) {
    const uint64_t id = NextTimedId();
    // The entry is listed before its first step, so a StopAllRoutines call from inside that step
    // reaches it too.
    auto& running = routines.emplace_back(RunningRoutine{id, std::move(routine)});
    World& world = World::Get();
    bool finished = false;
    world.Call(*this, "routine", [&] { finished = running.routine.Step(); });
    if (finished) running.stopped = true;
    return id;
}

void Behaviour::StopRoutine(uint64_t id) {
    // Erasing here could destroy the very coroutine that is making this call.
    for (auto& r : routines)
        if (r.id == id) r.stopped = true;
}

void Behaviour::StopAllRoutines() {
    for (auto& r : routines) r.stopped = true;
}

uint64_t Behaviour::Invoke(float seconds, std::function<void()> call, bool unscaled) {
    const uint64_t id = NextTimedId();
    double now = unscaled ? Time::RealNow() : Time::Now();
    invokes.push_back(DelayedCall{id, now + seconds, 0, unscaled, std::move(call)});
    return id;
}

uint64_t Behaviour::InvokeRepeating(float delay, float interval, std::function<void()> call) {
    const uint64_t id = NextTimedId();
    // An interval of 0 would mark a single call, so the shortest is one frame: 0.005 is stored as
    // 1/60.
    invokes.push_back(DelayedCall{id, Time::Now() + delay, std::max(interval, kFrameSeconds), false,
                                  std::move(call)});
    return id;
}

void Behaviour::CancelInvoke(uint64_t id) {
    for (auto& c : invokes)
        if (c.id == id) c.cancelled = true;
}

void Behaviour::CancelAllInvokes() {
    for (auto& c : invokes) c.cancelled = true;
}

bool Behaviour::IsInvoking() const {
    return std::any_of(invokes.begin(), invokes.end(),
                       [](const DelayedCall& c) { return !c.cancelled; });
}

void Behaviour::OnMessage(std::string name, std::function<void(const MessageArg&)> handler) {
    messages.push_back({std::move(name), std::move(handler)});
}

bool Behaviour::HandlesMessage(std::string_view name) const {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const MessageHandler& m) { return m.name == name; });
}

void Behaviour::ReceiveMessage(std::string_view name, const MessageArg& arg) {
    for (auto& m : messages)
        if (m.name == name) m.handler(arg);
}

}  // namespace engine
