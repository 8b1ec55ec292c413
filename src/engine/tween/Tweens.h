#pragma once
/// Runs every tween once a frame, after routines and delayed calls, and then the pose and
/// camera path animators, so that OnLateFrame sees where everything has got to.
///
/// The app makes one and registers it with World::AddSystem; Tween's calls reach it. Tweens run
/// in the order they were started; one started by a completion waits for the next frame.

#include <memory>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens : public System {
public:
    Tweens();
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// The one in use; a fault when the app made none.
    static Tweens& Instance();

    void Animate() override;

private:
    friend class Tween;

    enum class Channel { Position, Rotation, Scale, Value };
    enum class Form { To, From, By, Add, Shake };

    struct Running {
        TweenId id = 0;
        Ref<Object> target;
        Channel channel = Channel::Position;
        Form form = Form::To;
        TweenOptions options;
        std::function<void(float)> onUpdate;  // value tweens
        Vec3 start{0};
        Vec3 end{0};
        Vec3 shakeOffset{0};  // what the shake has added so far
        double elapsed = 0;   // seconds into the current run
        double delayLeft = 0;
        bool begun = false;
        bool backwards = false;  // the return leg of a ping-pong
        bool paused = false;
        bool done = false;
    };

    TweenId Start(Object& object, Channel channel, Form form, TweenOptions options);
    TweenId StartValue(Object& owner, ValueOptions options);
    void Begin(Running& tween);
    /// Moves a tween on by `seconds`; false once it has ended.
    bool Advance(Running& tween, double seconds);
    void Apply(Running& tween, float fraction);
    /// The vector given for the tween's channel: position, rotation or scale.
    static const std::optional<Vec3>& Given(const Running& tween);
    Vec3 Read(const Running& tween) const;
    void Write(Running& tween, Vec3 value);
    void AnimateBehaviours();

    std::vector<std::unique_ptr<Running>> running;
    TweenId nextId = 1;
};

}  // namespace engine
