#pragma once
/// Routines: C++20 coroutines owned by a behaviour, resumed by the world once per frame after
/// OnFrame. Deactivating the owner's object or destroying the behaviour ends them.
///
///     Routine Doors::CloseLater() {
///         co_await Seconds(2);
///         Close();
///     }

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class SceneLoad;

/// Waits this many seconds of scaled game time.
struct Seconds {
    float seconds;
};
/// Waits this many seconds of real (unscaled) time.
struct RealSeconds {
    float seconds;
};
/// Waits until the next frame.
struct NextFrame {};
/// Waits for the end of this frame: resumes at the next routine pass.
struct EndOfFrame {};
/// Waits until the predicate holds; it is tested once per frame.
struct Until {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitTime {
        double until;
        bool real;
    };
    struct WaitFrame {
        uint64_t frame;
    };
    struct WaitChild {
        std::shared_ptr<Routine> child;
    };
    using Wait = std::variant<std::monostate, WaitTime, WaitFrame, Until, WaitChild,
                              std::shared_ptr<SceneLoad>>;

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Seconds s);
        std::suspend_always await_transform(RealSeconds s);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Until u);
        std::suspend_always await_transform(std::shared_ptr<SceneLoad> load);
        struct ChildAwaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        /// Runs a nested routine to its end; a child that finishes at once does not wait.
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Done() const { return !handle || handle.done(); }
    /// Resumes if what it waits for has come; returns true once it has finished.
    /// A fault raised inside is passed on to the caller.
    bool Step();

private:
    explicit Routine(Handle h) : handle(h) {}
    bool Ready();

    Handle handle;
};

}  // namespace engine
