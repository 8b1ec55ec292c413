/*
 * Turns collisions and trigger contacts into the outcome of a mishap. A long rest on the roof or a
 * fall into deep water clears SmoothFollow's target and asks the level's CarRespawn for its offer,
 * so play can go on with a new vehicle. The two body detectors go through CrashLevel instead,
 * which ends the level. Enabling CarBlast is what sets off the blast, and flags on the objects
 * keep a blast or a crash from running twice.
 */
#include "driving/hazards/Crashes.h"

#include <vector>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hazards/CarRespawn.h"
#include "driving/vehicles/WheelControllerGeneric.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "hud/HudMenuLocalize.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

constexpr int kCentre = 4;  // the part the blast starts from
constexpr float kBlastForce = 200;
constexpr float kPartMass = 20;   // kilograms of each flying part
constexpr float kSplashRise = 1;  // metres above the water's middle

// Does nothing in a scene without a CarRespawn. Asking again is harmless, since ReSpawnMsg returns
// at once while a respawn is under way.
void AskForRespawn() {
    if (CarRespawn* respawn = CarRespawn::Find()) respawn->ReSpawnMsg();
}

// A part's box from what it shows, in its own space.
void FitBox(engine::Object& part, engine::BoxCollider& box) {
    std::vector<engine::MeshRenderer*> renderers;
    part.GetAllInChildren(renderers);
    if (renderers.empty()) return;
    engine::Bounds all = renderers.front()->WorldBounds();
    for (engine::MeshRenderer* r : renderers) {
        all.Encapsulate(r->WorldBounds().min);
        all.Encapsulate(r->WorldBounds().max);
    }
    box.center = part.GetTransform().InverseTransformPoint(all.Center());
    // The floor of 0.1 keeps a flat part from getting a box without thickness: 2 x 0 x 1 becomes 2
    // x 0.1 x 1.
    box.size = glm::max(all.Size(), engine::Vec3(0.1f));
}

// Null counts as not ground, so a caller that takes "not ground" for a hit must test for null
// first, as CarControlBack does.
bool IsGround(const engine::Object* object) {
    return object && object->HasTag("MainBase");
}

// The level is over: its end is being watched, or its result is up.
bool LevelEnded() {
    switch (GameManager::Instance().currentGameState) {
        // CrashLevel enters this state, so a crash counts as an ended level from that moment.
        case GameState::CAMERAROTATION:
        case GameState::LEVELCOMPLETE:
        case GameState::CRASHED:
        case GameState::RATEUS: return true;
        default: return false;
    }
}

}  // namespace

// The flag outlives a disable and enable, so parts that are already loose never get a second body
// and push.
void CarBlast::OnEnable() {
    if (blasted) return;
    blasted = true;
    blastCar();
}

void CarBlast::blastCar() {
    engine::World& world = engine::World::Get();
    engine::Object* centre = parts[kCentre].Get();
    // The camera pivot joins the centre part before the parts are let go, so it travels with that
    // part.
    if (engine::Object* pivot = world.Find("EmptyBody"); pivot && centre)
        pivot->SetParent(centre, true);
    if (engine::Object* arrow = world.FindWithTag("ArrowRed")) world.Destroy(*arrow);
    for (const auto& ref : parts) {
        engine::Object* part = ref.Get();
        if (!part) continue;
        // Each part leaves the vehicle first, so that its own body moves it and not the hierarchy
        // it hung in.
        part->SetParent(nullptr, true);
        auto* box = part->Get<engine::BoxCollider>();
        if (box) {
            // Read again as a collider of the part's own body.
            box->SetEnabled(false);
        } else {
            box = &part->Add<engine::BoxCollider>();
            FitBox(*part, *box);
            box->SetEnabled(false);
        }
        auto& body = part->Add<engine::RigidBody>();
        body.mass = kPartMass;
        // The part's middle is its shape's, so that the push from its own origin lifts it.
        body.centerOfMass = box->center;
        box->SetEnabled(true);
        // Each part is pushed from its own position, not from one point shared by all five.
        body.AddExplosionForce(kBlastForce, part->GetTransform().Position(), 0);
    }
    // Without a centre part the others still fly, but there is nothing to hang the explosion and
    // fire on.
    if (!centre) return;
    for (const char* effect : {"explosion", "Fire1"})
        if (engine::Object* made = world.Instantiate(effect)) {
            made->GetTransform().SetPositionAndRotation(centre->GetTransform().Position(),
                                                        engine::Quat(1, 0, 0, 0));
            // As children of the centre part, the effects follow it while it flies.
            made->SetParent(centre, true);
        }
}

// Adds up frame time while the sensor reports ground; contact with anything else starts the count
// again. At 0.02 s a call, the blast comes after about 300 calls.
void RoofCollision::OnTriggerStay(engine::Collider& other) {
    if (!IsGround(&other.GetObject())) {
        triggerStayedTime = 0;
        return;
    }
    triggerStayedTime += engine::Time::DeltaTime();
    if (triggerStayedTime <= kRestSeconds) return;
    // Starting from zero again keeps the next call from repeating all this at once.
    triggerStayedTime = 0;
    SmoothFollow::target = nullptr;
    // Enabling the component runs CarBlast::OnEnable, which does the blast.
    if (auto* blast = GetObject().GetInParent<CarBlast>()) blast->SetEnabled(true);
    if (engine::Object* audio = engine::World::Get().Find("Audio")) audio->SetActive(false);
    AskForRespawn();
}

void RoofCollider::OnTriggerEnter(engine::Collider& other) {
    if (!IsGround(&other.GetObject())) return;
    if (engine::Object* hud = engine::FindWithTag("Hud"))
        if (auto* labels = hud->Get<HudMenuLocalize>())
            if (engine::Object* button = labels->respawnBtn.Get()) button->SetActive(true);
}

void WaterEff::OnTriggerEnter(engine::Collider& other) {
    engine::Object& entering = other.GetObject();
    // Only the body counts, so a wheel that dips in first sets nothing off.
    if (entering.Name() != "Truck Body") return;
    SmoothFollow::target = nullptr;
    engine::World& world = engine::World::Get();
    if (!splash.empty())
        if (engine::Object* made = world.Instantiate(splash)) {
            engine::Vec3 at = entering.GetTransform().Position();
            // The height comes from the water, not from the vehicle: with the water at y = 2 the
            // splash appears at y = 3, however deep the body already is.
            at.y = GetTransform().Position().y + kSplashRise;
            made->GetTransform().SetPositionAndRotation(at, engine::Quat(1, 0, 0, 0));
        }
    if (UserPrefs::isSound && SoundManager::Exists())
        if (auto* audio = SoundManager::Instance().audio.Get()) audio->PlayOneShot(sound);
    // ReSpawnMsg adds its own three seconds, so the panel opens about four seconds after the body
    // enters.
    Invoke(1, [] { AskForRespawn(); });
}

void WaterSplash::OnTriggerEnter(engine::Collider& other) {
    if (GameManager::Instance().currentGameState != GameState::GAMEPLAY) return;
    engine::World& world = engine::World::Get();
    if (engine::Object* made = world.Instantiate("Jump Water")) {
        engine::Vec3 at = other.GetObject().GetTransform().Position();
        // The splash sits at the water object's own height, under or over whatever touched it.
        at.y = GetTransform().Position().y;
        made->GetTransform().SetPositionAndRotation(at, GetTransform().Rotation());
    }
    if (!UserPrefs::isSound || !SoundManager::Exists()) return;
    SoundManager& sound = SoundManager::Instance();
    if (auto* source = sound.GetObject().Get<engine::AudioSource>())
        source->PlayOneShot(sound.waterSplashSound);
}

void CrashLevel() {
    GameManager::Instance().ChangeState(SoundState::VEHICLECRASHSOUND, GameState::CAMERAROTATION);
}

void TruckBodyControl::OnCollisionEnter(const engine::Collision&) {
    // Whatever the state, but a level already won or lost stays as it ended.
    if (isLevelFinished || LevelEnded()) return;
    CrashLevel();
    // Set only after a crash this detector caused itself; a level that ended otherwise is caught
    // by LevelEnded.
    isLevelFinished = true;
    if (engine::Object* player = engine::FindWithTag("Player")) {
        // The player may carry either controller, so both are looked up and the absent one is
        // skipped.
        if (auto* controller = player->Get<WheelControllerGeneric>()) controller->RemovePhysics();
        if (auto* ride = player->Get<Wheels4Control>()) ride->RemovePhysics();
    }
}

// Ignored hits leave the flag unset: touching the ground and then a wall still crashes the level
// at the wall. Unlike TruckBodyControl, this leaves the vehicle's physics in place.
void CarControlBack::OnCollisionEnter(const engine::Collision& collision) {
    if (isLevelFinished) return;
    if (GameManager::Instance().currentGameState != GameState::GAMEPLAY) return;
    if (!collision.object || IsGround(collision.object)) return;
    engine::log::Info("---------------{}", collision.object->Name());
    CrashLevel();
    isLevelFinished = true;
}
