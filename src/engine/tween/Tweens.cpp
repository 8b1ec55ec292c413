/*
 * Runs the tweens from one shared list. The static calls on Tween add entries through Start or
 * StartValue, and Animate takes each live one through Advance, which calls Begin once its delay is
 * over and then Apply and Write every frame. Stopping only marks an entry done, and the list is
 * swept after the pass, so callbacks may start and stop tweens in the middle of it. Animators and
 * camera paths advance after the tweens, so where both write the same object theirs is the later
 * word. The calls need a living Tweens, which they reach through a pointer its constructor sets.
 */
#include "engine/tween/Tweens.h"

#include <stdexcept>
#include <string>

#include "engine/tween/Animator.h"
#include "engine/tween/CameraPathAnimator.h"

namespace engine {

namespace {

Tweens* current = nullptr;

// Runs a callable handed in by game code, counting what escapes it as a fault.
template <class F>
void Guarded(const char* what, F&& f) {
    // Only exceptions derived from std::exception stop here; the pass then goes on to the other
    // tweens. Anything else thrown passes through.
    try {
        f();
    } catch (const std::exception& e) {
        World::Get().ReportFault(nullptr, std::string(what) + ": " + e.what());
    }
}

// The base fills the axes not given: with no vector, y = -0.35 and a base of (1, 2, 3) the result
// is (1, -0.35, 3). Relative forms pass a base that changes nothing, 0 for sums and 1 for
// products.
Vec3 Resolve(const std::optional<Vec3>& vector, const TweenOptions& o, Vec3 base) {
    Vec3 v = vector ? *vector : base;
    if (o.x) v.x = *o.x;
    if (o.y) v.y = *o.y;
    if (o.z) v.z = *o.z;
    return v;
}

// Each Euler angle of `to` moved by whole turns to lie within half a turn of `from`.
Vec3 NearestAngles(Vec3 from, Vec3 to) {
    // From 350 to 10 gives 370, so the blend turns 20 degrees onwards instead of 340 back.
    return from +
           Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
}

}  // namespace

Tweens::Tweens() {
    current = this;
}

Tweens::~Tweens() {
    // If a newer system has taken over the pointer, it is left alone.
    if (current == this) current = nullptr;
}

Tweens& Tweens::Instance() {
    if (!current) throw std::logic_error("no Tweens system is running");
    return *current;
}

TweenId Tweens::Start(Object& object, Channel channel, Form form, TweenOptions options) {
    auto tween = std::make_unique<Running>();
    tween->id = nextId++;
    tween->target = &object;
    tween->channel = channel;
    tween->form = form;
    tween->delayLeft = options.delay;
    tween->options = std::move(options);
    if (form == Form::From) {
        // The object jumps to the given value now and comes back to where it is.
        Running& t = *tween;
        // Read before the Write below, which would otherwise overwrite the place to return to. The
        // jump does not wait for the delay.
        t.end = Read(t);
        t.start = Resolve(Given(t), t.options, t.end);
        if (channel == Channel::Rotation) t.start = NearestAngles(t.end, t.start);
        Write(t, t.start);
    }
    running.push_back(std::move(tween));
    return nextId - 1;
}

// A number travels in the x component: 0 to 250 becomes (0, 0, 0) to (250, 0, 0). Begin leaves the
// Value channel's ends alone, so the ones set here last.
TweenId Tweens::StartValue(Object& owner, ValueOptions options) {
    TweenOptions timing{.time = options.time,
                        .delay = options.delay,
                        .ease = options.ease,
                        .loop = options.loop,
                        .unscaled = options.unscaled,
                        .onStart = std::move(options.onStart),
                        .onComplete = std::move(options.onComplete)};
    TweenId id = Start(owner, Channel::Value, Form::To, std::move(timing));
    // Start has just appended this entry and runs no callback for a To, so the last one is ours.
    Running& tween = *running.back();
    tween.onUpdate = std::move(options.onUpdate);
    tween.start = Vec3(options.from, 0, 0);
    tween.end = Vec3(options.to, 0, 0);
    return id;
}

const std::optional<Vec3>& Tweens::Given(const Running& tween) {
    switch (tween.channel) {
        case Channel::Position: return tween.options.position;
        case Channel::Rotation: return tween.options.rotation;
        case Channel::Scale:
        case Channel::Value: break;
    }
    return tween.options.scale;
}

Vec3 Tweens::Read(const Running& tween) const {
    const Transform& t = tween.target->GetTransform();
    bool local = tween.options.local;
    switch (tween.channel) {
        case Channel::Position: return local ? t.LocalPosition() : t.Position();
        case Channel::Rotation: return local ? t.LocalEulerAngles() : t.EulerAngles();
        case Channel::Scale: return t.LocalScale();
        case Channel::Value: break;
    }
    return tween.start;
}

void Tweens::Write(Running& tween, Vec3 value) {
    if (tween.channel == Channel::Value) {
        if (tween.onUpdate) Guarded("tween update", [&] { tween.onUpdate(value.x); });
        return;
    }
    Transform& t = tween.target->GetTransform();
    bool local = tween.options.local;
    switch (tween.channel) {
        case Channel::Position: local ? t.SetLocalPosition(value) : t.SetPosition(value); break;
        case Channel::Rotation:
            local ? t.SetLocalEulerAngles(value) : t.SetEulerAngles(value);
            break;
        case Channel::Scale: t.SetLocalScale(value); break;
        case Channel::Value: break;
    }
    // After the move, so that the object faces the target from its new position.
    if (tween.channel == Channel::Position)
        if (Object* look = tween.options.lookAt.Get()) t.LookAt(look->GetTransform().Position());
}

// Start and end are fixed here and not when the tween is made, so one with a delay sets off from
// wherever the object has got to by then.
void Tweens::Begin(Running& tween) {
    tween.begun = true;
    if (tween.channel != Channel::Value && tween.form != Form::From) {
        const TweenOptions& o = tween.options;
        const std::optional<Vec3>& value = Given(tween);
        Vec3 now = Read(tween);
        tween.start = now;
        switch (tween.form) {
            case Form::To:
                tween.end = Resolve(value, o, now);
                if (tween.channel == Channel::Rotation) tween.end = NearestAngles(now, tween.end);
                break;
            case Form::By:
                if (tween.channel == Channel::Position) {
                    // Along the object's own axes, as they are when it begins.
                    const Transform& t = tween.target->GetTransform();
                    // For an object turned half round about y, a By of x = 1 ends 1 lower on the
                    // outer x axis.
                    Quat axes = o.local ? t.LocalRotation() : t.Rotation();
                    tween.end = now + axes * Resolve(value, o, Vec3(0));
                } else if (tween.channel == Channel::Scale) {
                    // Component by component: a scale of (2, 2, 2) by x = 3 alone ends at (6, 2,
                    // 2).
                    tween.end = now * Resolve(value, o, Vec3(1));
                } else {
                    // Rotations are not brought to the nearest angle here, which would reduce a
                    // whole turn to nothing.
                    tween.end = now + Resolve(value, o, Vec3(0));
                }
                break;
            case Form::Add: tween.end = now + Resolve(value, o, Vec3(0)); break;
            case Form::From:
            case Form::Shake: break;
        }
    }
    if (tween.options.onStart) Guarded("tween start", tween.options.onStart);
}

void Tweens::Apply(Running& tween, float fraction) {
    if (tween.form != Form::Shake) {
        // Running back mirrors the time and not the curve, so the way out is retraced: with InQuad
        // from 0 to 8, a quarter of the way back is 0.75 squared, or 4.5.
        float eased = EaseValue(tween.options.ease, tween.backwards ? 1 - fraction : fraction);
        Write(tween, tween.start + (tween.end - tween.start) * eased);
        return;
    }
    // A random offset within an envelope that closes towards the end; what the shake added
    // before is taken back first, so the object ends where it was.
    Vec3 amount = tween.options.amount * (1 - fraction);
    // An amount of 0.1 has shrunk to 0.025 either way at three quarters of the time. The ease
    // plays no part in a shake.
    Vec3 offset(Random::Range(-amount.x, amount.x), Random::Range(-amount.y, amount.y),
                Random::Range(-amount.z, amount.z));
    if (fraction >= 1) offset = Vec3(0);
    // Working from the current value keeps whatever else moved the object during the shake.
    Write(tween, Read(tween) - tween.shakeOffset + offset);
    tween.shakeOffset = offset;
}

// Returns whether the tween still has time to run.
bool Tweens::Advance(Running& tween, double seconds) {
    if (!tween.begun) {
        tween.delayLeft -= seconds;
        if (tween.delayLeft > kTimeSlack) return true;
        // A delay of 0.5 in frames of 0.2 is used up in the third, which leaves 0.1 for the run
        // itself.
        seconds = -tween.delayLeft;  // what is left of this frame after the delay
        Begin(tween);
        if (tween.done || !tween.target) return false;  // its start stopped it
    }
    double length = tween.options.time;
    tween.elapsed += seconds;
    // A time of 0 fails this test at once, so the tween reaches its end in its first frame and the
    // division is never by zero.
    if (tween.elapsed + kTimeSlack < length) {
        Apply(tween, static_cast<float>(tween.elapsed / length));
        return true;
    }
    Apply(tween, 1);
    if (tween.options.loop == Loop::None) {
        // Set before the completion runs, so a Count made there no longer includes this tween.
        tween.done = true;
    } else {
        // A 1 second run that reached 1.05 starts the next at 0.05, so loops do not drift by the
        // frame length.
        tween.elapsed = length > 0 ? std::max(0.0, tween.elapsed - length) : 0;
        if (tween.options.loop == Loop::PingPong) {
            tween.backwards = !tween.backwards;
        } else if (tween.form == Form::Shake) {
            tween.shakeOffset = Vec3(0);
        } else {
            // The end was written just above, so an `onUpdate` hears both the end and the start
            // value in this frame.
            Write(tween, tween.start);
        }
    }
    // Last, so that a Stop made by the completion ends a looping tween too.
    if (tween.options.onComplete) Guarded("tween completion", tween.options.onComplete);
    return !tween.done;
}

void Tweens::Animate() {
    // Tweens started during this pass (by a completion, say) wait for the next frame.
    size_t count = running.size();
    // By index, since a callback that starts a tween may reallocate the list; the entries are held
    // by pointer, so the reference below stays valid.
    for (size_t i = 0; i < count; ++i) {
        Running& tween = *running[i];
        if (tween.done) continue;
        Object* object = tween.target.Get();
        if (!object || object->IsDestroyed()) {
            tween.done = true;
            continue;
        }
        // Neither delay nor running time is used up while waiting.
        if (tween.paused || !object->ActiveInHierarchy()) continue;
        Advance(tween, tween.options.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    std::erase_if(running, [](const auto& tween) { return tween->done; });
    AnimateBehaviours();
}

// Animators get game time, while a camera path picks its own clock. A disabled one is not advanced
// and goes on later from where it was.
void Tweens::AnimateBehaviours() {
    World& world = World::Get();
    for (Animator* animator : world.AllOfType<Animator>())
        if (animator->IsActiveAndEnabled())
            world.Call(*animator, "Animate", [&] { animator->Advance(Time::DeltaTime()); });
    for (CameraPathAnimator* path : world.AllOfType<CameraPathAnimator>())
        if (path->IsActiveAndEnabled()) world.Call(*path, "Animate", [&] { path->Advance(); });
}

// The calls of game code.

#define VELMONTRA_TWEEN_FORM(name, channel, form)                                             \
    TweenId Tween::name(Object& object, TweenOptions options) {                               \
        return Tweens::Instance().Start(object, Tweens::Channel::channel, Tweens::Form::form, \
                                        std::move(options));                                  \
    }
// Each row defines one public call by its channel and form. Rotations have no Add, since their By
// already adds.
VELMONTRA_TWEEN_FORM(MoveTo, Position, To)
VELMONTRA_TWEEN_FORM(MoveFrom, Position, From)
VELMONTRA_TWEEN_FORM(MoveBy, Position, By)
VELMONTRA_TWEEN_FORM(MoveAdd, Position, Add)
VELMONTRA_TWEEN_FORM(RotateTo, Rotation, To)
VELMONTRA_TWEEN_FORM(RotateFrom, Rotation, From)
VELMONTRA_TWEEN_FORM(RotateBy, Rotation, By)
VELMONTRA_TWEEN_FORM(ScaleTo, Scale, To)
VELMONTRA_TWEEN_FORM(ScaleFrom, Scale, From)
VELMONTRA_TWEEN_FORM(ScaleBy, Scale, By)
VELMONTRA_TWEEN_FORM(ScaleAdd, Scale, Add)
VELMONTRA_TWEEN_FORM(ShakePosition, Position, Shake)
VELMONTRA_TWEEN_FORM(ShakeRotation, Rotation, Shake)
VELMONTRA_TWEEN_FORM(ShakeScale, Scale, Shake)
#undef VELMONTRA_TWEEN_FORM

TweenId Tween::Value(Object& owner, ValueOptions options) {
    return Tweens::Instance().StartValue(owner, std::move(options));
}

// Touches only the tweens that exist now; one started later runs. Pauses are not counted, so one
// Resume undoes several.
void Tween::Pause(Object& object) {
    for (auto& tween : Tweens::Instance().running)
        if (tween->target == &object) tween->paused = true;
}
void Tween::Resume(Object& object) {
    for (auto& tween : Tweens::Instance().running)
        if (tween->target == &object) tween->paused = false;
}
// The entries stay in the list until the sweep in Animate, which lets a callback call this during
// the pass.
void Tween::Stop(Object& object) {
    for (auto& tween : Tweens::Instance().running)
        if (tween->target == &object) tween->done = true;
}
void Tween::Stop(TweenId id) {
    for (auto& tween : Tweens::Instance().running)
        if (tween->id == id) tween->done = true;
}
// Skips entries already stopped but not yet swept out.
int Tween::Count(const Object& object) {
    int n = 0;
    for (auto& tween : Tweens::Instance().running)
        if (!tween->done && tween->target.Get() == &object) ++n;
    return n;
}

}  // namespace engine
