/*
 * Plays keyed poses on a figure's joints and picks the state to play from named flags. OnStart
 * ties the joints named in the clips to objects and notes their rest pose; after that, each
 * Advance chooses a state, switches when the choice changes, poses the joints and moves the object
 * forward. SwitchTo stores where the joints stand and which tracks drive them, and Pose blends
 * from there, so a switch has to come first.
 */
#include "engine/tween/Animator.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Where a key list stands at `time`: the keys on either side and the eased fraction between.
template <class Mix>
auto Sample(const std::vector<PoseKey>& keys, float time, Ease ease, Mix mix) {
    // Needs at least one key, in rising time order; outside their range the nearest end key holds.
    // Between keys at 0.5 and 1.0, a time of 0.75 gives 0.5 before easing, which applies to each
    // span and not to the whole list.
    if (time <= keys.front().time || keys.size() == 1) return mix(keys.front(), keys.front(), 0.0f);
    for (size_t i = 1; i < keys.size(); ++i) {
        const PoseKey& a = keys[i - 1];
        const PoseKey& b = keys[i];
        if (time <= b.time) {
            float span = b.time - a.time;
            return mix(a, b, EaseValue(ease, span > 0 ? (time - a.time) / span : 1.0f));
        }
    }
    return mix(keys.back(), keys.back(), 0.0f);
}

Quat SampleRotation(const std::vector<PoseKey>& keys, float time, Ease ease) {
    return Sample(keys, time, ease, [](const PoseKey& a, const PoseKey& b, float f) {
        // The slerp takes the shorter way round, so a turn of more than half a circle needs a key
        // in between.
        return glm::slerp(FromEuler(a.value), FromEuler(b.value), f);
    });
}

Vec3 SamplePosition(const std::vector<PoseKey>& keys, float time, Ease ease) {
    return Sample(keys, time, ease, [](const PoseKey& a, const PoseKey& b, float f) {
        return a.value + (b.value - a.value) * f;
    });
}

}  // namespace

void Animator::SetBool(const std::string& name, bool value) {
    for (Parameter& p : parameters)
        if (p.name == name) {
            p.value = value;
            return;
        }
    parameters.push_back({name, value});
}

bool Animator::GetBool(const std::string& name) const {
    for (const Parameter& p : parameters)
        if (p.name == name) return p.value;
    return false;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current >= 0 ? states[current].name : none;
}

void Animator::OnStart() {
    for (const AnimatorState& state : states)
        for (const JointTrack& track : state.clip.joints) {
            auto known = std::find_if(joints.begin(), joints.end(),
                                      [&](const Joint& j) { return j.name == track.joint; });
            if (known != joints.end()) {
                known->keysPosition |= !track.position.empty();
                continue;
            }
            Object* object =
                track.joint.empty() ? &GetObject() : GetObject().FindInChildren(track.joint);
            if (!object) {
                log::Error("Animator on \"{}\": no joint \"{}\" for state \"{}\"", Name(),
                           track.joint, state.name);
                continue;
            }
            // The pose at this moment becomes the rest pose, to which the joint returns in a state
            // that has no track for it.
            const Transform& t = object->GetTransform();
            joints.push_back({track.joint, object, t.LocalRotation(), t.LocalPosition(),
                              t.LocalRotation(), t.LocalPosition(), !track.position.empty()});
        }
    ready = true;
}

int Animator::ChooseState() const {
    // The first match wins, and a state without conditions matches always, so a fallback belongs
    // last. With conditions {a, b}, {a} and none, setting only `a` gives 1.
    for (size_t i = 0; i < states.size(); ++i)
        if (std::all_of(states[i].when.begin(), states[i].when.end(),
                        [&](const std::string& p) { return GetBool(p); }))
            return static_cast<int>(i);
    return -1;
}

void Animator::SwitchTo(int state) {
    for (Joint& joint : joints)
        if (Object* object = joint.object.Get()) {
            // Taken from the joint as it stands, mid-blend or not, so a switch during a crossfade
            // starts without a jump.
            joint.fadeRotation = object->GetTransform().LocalRotation();
            joint.fadePosition = object->GetTransform().LocalPosition();
        }
    // The first state is taken up at once; later ones blend in from wherever the figure is.
    fadeTime = current < 0 ? crossfade : 0;
    // Like the fade time, this depends on the old `current` and has to be set before that changes.
    speedAtSwitch = current < 0 ? (state >= 0 ? states[state].forwardSpeed : 0) : speedNow;
    current = state;
    stateTime = 0;
    // Joints are matched to the state's tracks by name once here rather than every frame.
    for (Joint& joint : joints) {
        joint.rotationTrack = joint.positionTrack = -1;
        if (state < 0) continue;
        const std::vector<JointTrack>& tracks = states[state].clip.joints;
        for (size_t i = 0; i < tracks.size(); ++i) {
            if (tracks[i].joint != joint.name) continue;
            if (!tracks[i].rotation.empty()) joint.rotationTrack = static_cast<int>(i);
            if (!tracks[i].position.empty()) joint.positionTrack = static_cast<int>(i);
        }
    }
}

void Animator::Advance(float seconds) {
    if (!ready || states.empty()) return;
    int chosen = ChooseState();
    if (chosen != current) SwitchTo(chosen);
    if (current < 0) return;

    const AnimatorState& state = states[current];
    stateTime += seconds;
    fadeTime += seconds;
    // A crossfade of 0 switches at once and avoids the division. At 0.05 s into a crossfade of 0.2
    // the fraction is 0.25, and a speed going from 0 to 4 stands at 1.
    float fade = crossfade > 0 ? Clamp01(fadeTime / crossfade) : 1.0f;
    Pose(fade);

    speedNow = Lerp(speedAtSwitch, state.forwardSpeed, fade);
    if (speedNow != 0) {
        Transform& t = GetTransform();
        t.SetPosition(t.Position() + t.Forward() * (speedNow * seconds));
    }
}

void Animator::Pose(float fade) {
    const PoseClip& clip = states[current].clip;
    float time = stateTime;
    // A looping clip of length 1.5 stands at 1.0 after 4.0 s; one that does not loop holds its
    // end.
    if (clip.loop && clip.length > 0)
        time = std::fmod(time, clip.length);
    else
        time = std::min(time, clip.length);

    for (Joint& joint : joints) {
        Object* object = joint.object.Get();
        if (!object) continue;
        const Quat rotation =
            joint.rotationTrack < 0
                ? joint.restRotation
                : SampleRotation(clip.joints[joint.rotationTrack].rotation, time, clip.ease);
        const Vec3 position =
            joint.positionTrack < 0
                ? joint.restPosition
                : SamplePosition(clip.joints[joint.positionTrack].position, time, clip.ease);
        Transform& t = object->GetTransform();
        t.SetLocalRotation(glm::slerp(joint.fadeRotation, rotation, fade));
        // Position is left alone for a joint that no state moves, so a root track that only
        // rotates does not undo the forward movement made in Advance.
        if (joint.keysPosition)
            t.SetLocalPosition(joint.fadePosition + (position - joint.fadePosition) * fade);
    }
}

}  // namespace engine
