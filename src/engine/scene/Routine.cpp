/*
 * Drives coroutines by polling. Each co_await stores what it waits for in the promise, and Step
 * asks Ready whether that has come before resuming the body up to its next wait. A nested routine
 * is held in its parent's wait and advanced by the parent's Step.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(Seconds s) {
    // The deadline is fixed once, on awaiting: 2 seconds asked for at 10 end at 12.
    wait = WaitTime{Time::Now() + s.seconds, false};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds s) {
    wait = WaitTime{Time::RealNow() + s.seconds, true};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitFrame{Time::FrameCount() + 1};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = WaitFrame{Time::FrameCount() + 1};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Until u) {
    wait = std::move(u);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<SceneLoad> load) {
    wait = std::move(load);
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    auto shared = std::make_shared<Routine>(std::move(child));
    // A child that finishes in its first step leaves no wait behind, and the parent runs on
    // without suspending.
    if (shared->Step()) return {true};
    wait = WaitChild{std::move(shared)};
    return {false};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first; emptying the other handle then leaves the new
        // frame with a single owner.
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// For a nested routine this is more than a test, as it steps the child. An empty condition or a
// null load counts as over.
bool Routine::Ready() {
    auto& wait = handle.promise().wait;
    struct Visitor {
        bool operator()(std::monostate) const { return true; }
        bool operator()(const WaitTime& w) const {
            // The margin absorbs rounding, so that 1.9999999999 already meets a deadline of 2
            // instead of costing another frame.
            return (w.real ? Time::RealNow() : Time::Now()) + 1e-9 >= w.until;
        }
        bool operator()(const WaitFrame& w) const { return Time::FrameCount() >= w.frame; }
        bool operator()(const Until& u) const { return !u.condition || u.condition(); }
        bool operator()(const WaitChild& c) const { return c.child->Step(); }
        bool operator()(const std::shared_ptr<SceneLoad>& load) const {
            return !load || load->IsDone();
        }
    };
    return std::visit(Visitor{}, wait);
}

bool Routine::Step() {
    if (Done()) return true;
    if (!Ready()) return false;
    Handle h = handle;  // the Routine object may move while its body runs
    // Cleared before resuming, because the body stores its next wait while it runs.
    h.promise().wait = std::monostate{};
    h.resume();
    if (auto error = h.promise().error) {
        h.promise().error = nullptr;
        std::rethrow_exception(error);
    }
    return h.done();
}

}  // namespace engine
