#pragma once
/// Poses a jointed figure (or a door, a barrier) from clips written in code, picks the clip from
/// named boolean parameters that game code sets, crossfades between clips, and can carry the
/// figure forward while a clip plays, so that a walking passenger really walks.
///
///     auto& animator = figure.Add<Animator>();
///     animator.states = {
///         {.name = "walk", .when = {"IsWalk"}, .clip = WalkClip(), .forwardSpeed = 1.2f},
///         {.name = "idle", .clip = IdleClip()},  // no condition: the fallback
///     };
///     ...
///     animator.SetBool("IsWalk", true);
///
/// Fields that content sets: `states` (tried in order each frame; the first whose `when`
/// parameters are all true plays, so list the more particular ones first and end with one that
/// has none) and `crossfade`. Joints are found by name below the figure when it starts; a track
/// with an empty joint name poses the animator's own object. A joint that a clip does not key
/// returns to the pose it had at the start.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A value at a moment of a clip: local Euler degrees or a local position.
struct PoseKey {
    float time = 0;
    Vec3 value{0};
};

/// How one joint moves in a clip. Keys are in time order; either list may be empty.
struct JointTrack {
    std::string joint{};
    std::vector<PoseKey> rotation{};
    std::vector<PoseKey> position{};
};

struct PoseClip {
    float length = 1;             // seconds
    bool loop = true;             // otherwise it holds its last pose
    Ease ease = Ease::InOutSine;  // between each pair of keys
    std::vector<JointTrack> joints{};
};

struct AnimatorState {
    std::string name{};
    std::vector<std::string> when{};  // parameters that must all be true
    PoseClip clip{};
    float forwardSpeed = 0;  // metres a second along the figure's forward axis
};

class Animator final : public Behaviour {
public:
    std::vector<AnimatorState> states{};
    float crossfade = 0.25f;  // seconds to blend from one state's pose into the next

    void SetBool(const std::string& name, bool value);
    /// False for a parameter never set.
    bool GetBool(const std::string& name) const;
    /// The state playing (or fading in); empty before the first frame.
    const std::string& CurrentState() const;
    /// Seconds since the current state began.
    float StateTime() const { return stateTime; }

private:
    friend class Tweens;

    struct Joint {
        std::string name;
        Ref<Object> object;
        Quat restRotation{1, 0, 0, 0};
        Vec3 restPosition{0};
        Quat fadeRotation{1, 0, 0, 0};  // the pose when the last switch began
        Vec3 fadePosition{0};
        bool keysPosition = false;  // left alone otherwise, so that root motion is not undone
        // The current state's tracks that key it, found when the state begins; -1 for none.
        int rotationTrack = -1;
        int positionTrack = -1;
    };
    struct Parameter {
        std::string name;
        bool value;
    };

    void OnStart() override;
    void Advance(float seconds);
    int ChooseState() const;
    void SwitchTo(int state);
    void Pose(float fade);

    std::vector<Parameter> parameters;
    std::vector<Joint> joints;
    int current = -1;
    float stateTime = 0;
    float fadeTime = 0;       // seconds into the crossfade
    float speedAtSwitch = 0;  // the forward speed when the last switch began
    float speedNow = 0;
    bool ready = false;
};

}  // namespace engine
