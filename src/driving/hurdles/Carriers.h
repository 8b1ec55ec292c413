#pragma once
/// Level objects that move on their own or carry the player's vehicle: a trigger that stops a
/// hurdle, a platform that carries the vehicle while it stands on it, trigger points that hang
/// the vehicle on a moving carrier and let it go, rocks that fall when the vehicle passes under
/// them, and rolling objects that vanish at a catch point ("dest").

#include "driving/hurdles/MoveHurdle.h"
#include "engine/scene/Behaviour.h"

/// Set by content: hurdle.
class Stophurdle : public engine::Behaviour {
public:
    engine::Ref<MoveHurdle> hurdle;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// On a carrying platform (with a MoveHurdle on it or above it, whose target moves it).
class CarDetection : public engine::Behaviour {
public:
    bool isChildMade = false;
    engine::Ref<engine::Object> car;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

/// A trigger point on a carrier's way. Set by content: isEnterPoint, isExitPoint, parent.
class ChildMaker : public engine::Behaviour {
public:
    bool isEnterPoint = false, isExitPoint = false;
    engine::Ref<engine::Object> parent;
    engine::Ref<engine::Object> Player;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Player, or the vehicle now in play once that one is gone.
    engine::Object* Vehicle();
};

/// A trigger point that starts a carrier. Set by content: move, parent, isStatic,
/// PlayAnimOnTrigger.
class AnimActivator : public engine::Behaviour {
public:
    engine::Ref<MoveHurdle> move;
    engine::Ref<engine::Object> parent;
    bool isStatic = false;
    bool PlayAnimOnTrigger = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void DisableBox();
};

/// The trigger under a rock (a child of the rock, whose body starts without gravity): the rock
/// falls once the vehicle drives in during play.
class RockSliding : public engine::Behaviour {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// On a rock: one that reaches water stops rolling on its convex shape and lies where it sank.
class RockColiision : public engine::Behaviour {
private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// On a rolling object: its push (the body's constant force, held back by content until now)
/// starts ForceTime seconds after creation; it vanishes at an object named "dest".
class DestroyObj : public engine::Behaviour {
public:
    float ForceTime = 0;
    engine::Vec3 force{0};  // the push that starts then, in world space

private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};
