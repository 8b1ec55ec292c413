#pragma once
/// Starts tweens: a position, rotation or scale of an object (or a plain number) that changes
/// over time along an ease curve. Game code calls these; the Tweens system runs them.
///
///     Tween::MoveTo(label, {.position = slot, .time = 0.4f, .ease = Ease::InOutCubic,
///                           .local = true, .onComplete = [this] { Save(); }});
///     Tween::MoveFrom(bar, {.y = -0.35f, .time = 1.5f});   // slides in from below
///     Tween::RotateBy(wheel, {.rotation = Vec3(360, 0, 0), .time = 1, .ease = Ease::Linear,
///                             .local = true, .unscaled = true});
///     Tween::ShakePosition(heart, {.amount = Vec3(0.1f, 0.05f, 0.1f), .time = 1});
///     Tween::Value(counter, {.from = 0, .to = 250, .time = 2,
///                            .onUpdate = [label](float v) { label->SetText(...); }});
///
/// The forms: To goes from where the object is when the tween begins (after its delay) to the
/// value; From puts the object at the value at once and returns it to where it was; By and Add
/// are relative. A move By goes along the object's own axes, a move Add along the world's (or
/// the parent's, with `local`); a rotation By adds Euler degrees, so 360 is a whole turn; a
/// scale By multiplies and a scale Add adds. Rotations To and From take the shorter way round.
///
/// A tween belongs to its object: it waits while the object is inactive, and ends quietly,
/// without its completion, once the object is destroyed.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

using TweenId = uint64_t;

enum class Loop {
    None,
    Restart,   // starts over from the beginning, for ever
    PingPong,  // runs back and forth, for ever
};

/// Sums of frame times drift by a hair; a run this close to its end has ended.
inline constexpr double kTimeSlack = 1e-6;

/// A quick start that settles softly: the feel that menus and popups are tuned for.
inline constexpr Ease kDefaultEase = Ease::OutExpo;

/// What a transform tween does; each form reads the value of its own kind.
struct TweenOptions {
    std::optional<Vec3> position{};  // moves
    std::optional<Vec3> rotation{};  // rotations, Euler degrees
    std::optional<Vec3> scale{};     // scalings
    Vec3 amount{0};                  // shakes: the largest offset on each axis
    // One axis alone: replaces that component of the value, so that a slide on y leaves x and z
    // where they are. Without a vector the others are the object's own (To, From) or no change.
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> z{};

    float time = 1;  // seconds of one run
    float delay = 0;
    Ease ease = kDefaultEase;
    Loop loop = Loop::None;
    bool local = false;     // position and rotation relative to the parent
    bool unscaled = false;  // real seconds: runs on while the game's time scale is 0
    Ref<Object> lookAt{};   // moves: keep facing this object on the way

    std::function<void()> onStart{};     // when the delay is over
    std::function<void()> onComplete{};  // at the end; a looping tween at the end of every run
};

/// A number that runs from one value to another, for counters and fades.
struct ValueOptions {
    float from = 0;
    float to = 1;
    float time = 1;
    float delay = 0;
    Ease ease = kDefaultEase;
    Loop loop = Loop::None;
    bool unscaled = false;
    std::function<void(float)> onUpdate{};  // every frame with the current value, and at the end
    std::function<void()> onStart{};
    std::function<void()> onComplete{};
};

class Tween {
public:
    static TweenId MoveTo(Object& object, TweenOptions options);
    static TweenId MoveFrom(Object& object, TweenOptions options);
    static TweenId MoveBy(Object& object, TweenOptions options);
    static TweenId MoveAdd(Object& object, TweenOptions options);

    static TweenId RotateTo(Object& object, TweenOptions options);
    static TweenId RotateFrom(Object& object, TweenOptions options);
    static TweenId RotateBy(Object& object, TweenOptions options);

    static TweenId ScaleTo(Object& object, TweenOptions options);
    static TweenId ScaleFrom(Object& object, TweenOptions options);
    static TweenId ScaleBy(Object& object, TweenOptions options);
    static TweenId ScaleAdd(Object& object, TweenOptions options);

    /// Shakes that die down over their time and leave the object where it was.
    static TweenId ShakePosition(Object& object, TweenOptions options);
    static TweenId ShakeRotation(Object& object, TweenOptions options);
    static TweenId ShakeScale(Object& object, TweenOptions options);

    /// A number, owned by `owner`: it ends with the owner.
    static TweenId Value(Object& owner, ValueOptions options);

    // Every tween on an object.
    static void Pause(Object& object);
    static void Resume(Object& object);
    /// Ends them where they are, without their completions.
    static void Stop(Object& object);
    static void Stop(TweenId id);
    /// Tweens running (or waiting, or paused) on the object.
    static int Count(const Object& object);
};

}  // namespace engine
