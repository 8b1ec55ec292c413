/*
 * Carries the vehicle on moving hurdles by making it a child of the platform and letting it go
 * again, and starts or stops hurdles and loose objects on contact. CarDetection finds its vehicle
 * from the collision itself, while ChildMaker and AnimActivator take the GameManager's current
 * player, whatever collider set them off.
 */
#include "driving/hurdles/Carriers.h"

#include "core/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {

engine::Object* CurrentPlayer() {
    return GameManager::Instance().CurrentPlayer();
}

}  // namespace

void Stophurdle::OnTriggerEnter(engine::Collider& other) {
    engine::log::Info("{}", other.GetObject().Name());
    if (MoveHurdle* h = hurdle.Get()) h->stopAnim();
}

// A vehicle touches with several parts, so the flag lets only the first contact attach it. The tag
// is read on the root because the part that was hit may lie deeper.
void CarDetection::OnCollisionEnter(const engine::Collision& collision) {
    if (isChildMade || !collision.object) return;
    engine::Object& root = collision.object->Root();
    if (!root.HasTag("Player2")) return;
    isChildMade = true;
    // Kept for the exit: once attached, the vehicle is no longer its own root, so Root() would
    // lead to the platform's.
    car = &root;
    root.SetParent(&GetObject(), true);
    if (auto* hurdle = GetObject().GetInParent<MoveHurdle>())
        hurdle->stopOnCompleteSingleIteration();
}

void CarDetection::OnCollisionExit(const engine::Collision&) {
    if (!isChildMade) return;
    engine::Object* carried = car.Get();
    if (!carried) return;
    isChildMade = false;
    carried->SetParent(nullptr, true);
}

// There may be no vehicle yet at this point; Vehicle() then looks again when it is needed.
void ChildMaker::OnStart() {
    Player = CurrentPlayer();
}

engine::Object* ChildMaker::Vehicle() {
    // A vehicle brought back by a try-again is another object: the point carries that one.
    if (!Player) Player = CurrentPlayer();
    return Player.Get();
}

void ChildMaker::OnTriggerEnter(engine::Collider&) {
    // The two flags let one object serve as entry, exit or both.
    if (!isEnterPoint) return;
    if (engine::Object* vehicle = Vehicle()) vehicle->SetParent(parent.Get(), true);
}

void ChildMaker::OnTriggerExit(engine::Collider&) {
    if (!isExitPoint) return;
    if (engine::Object* vehicle = Vehicle()) vehicle->SetParent(nullptr, true);
}

// Switching the box off makes the trigger work once.
void AnimActivator::DisableBox() {
    if (auto* box = GetObject().Get<engine::BoxCollider>()) box->SetEnabled(false);
}

void AnimActivator::OnTriggerEnter(engine::Collider&) {
    if (engine::Object* vehicle = CurrentPlayer()) {
        // A static trigger only sets the vehicle down and stays armed; the other kind picks it up,
        // disarms itself and starts the hurdle.
        if (isStatic) {
            vehicle->SetParent(nullptr, true);
        } else {
            vehicle->SetParent(parent.Get(), true);
            DisableBox();
            if (MoveHurdle* m = move.Get()) m->startAnim();
        }
    }
    // This start does not depend on there being a vehicle.
    if (PlayAnimOnTrigger) {
        if (MoveHurdle* m = move.Get()) m->startAnim();
        DisableBox();
    }
}

void RockSliding::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().Name() != "Truck Body") return;
    if (GameManager::Instance().currentGameState != GameManager::GameState::GAMEPLAY) return;
    if (engine::Object* rock = GetObject().Parent())
        if (auto* body = rock->Get<engine::RigidBody>()) {
            body->useGravity = true;
            // A sleeping body would not begin to fall just because gravity was turned on.
            body->WakeUp();
        }
    // Removes this behaviour, not the rock, so the slide is released once. Entries outside play
    // return earlier and leave it armed.
    engine::World::Get().Destroy(*this);
}

void RockColiision::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.object || !collision.object->HasTag("Water")) return;
    // A kinematic body ignores forces and gravity, so the rock stops where it met the water.
    if (auto* body = GetObject().Get<engine::RigidBody>()) body->isKinematic = true;
}

// The push begins after ForceTime and stays on the body until the object reaches "dest" and is
// removed.
void DestroyObj::OnStart() {
    Invoke(ForceTime, [this] {
        if (auto* body = GetObject().Get<engine::RigidBody>()) body->constantForce = force;
    });
}

void DestroyObj::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.object && collision.object->Name() == "dest")
        engine::World::Get().Destroy(GetObject());
}
