/*
 * Handles the missile stock, the launch and the hit. A tap on the button leads to Fire, which
 * places a new missile at the fire point; the stock is reduced and written back to UserPrefs only
 * if that worked. From then on the missile looks after itself: it pushes itself off at start,
 * bursts once on contact and removes itself by timer. A struck obstacle gets its own small
 * behaviour for its removal.
 */
#include "driving/rings/Missiles.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "driving/hurdles/MoveHurdle.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

// Plays on the sound manager's source, so the sound does not depend on an object that is about to
// be destroyed.
void PlayEffect(const SoundManager::Clip& clip) {
    if (!UserPrefs::isSound || !SoundManager::Exists()) return;
    SoundManager& sound = SoundManager::Instance();
    if (auto* source = sound.audio.Get()) source->PlayOneShot(clip);
}

/// An obstacle that a missile threw: it goes a few seconds later.
class ThrownObstacle : public engine::Behaviour {
    void OnStart() override {
        Invoke(FireMissile::kObstacleLife, [this] { engine::Destroy(GetObject()); });
    }
};

}  // namespace

void FireInput::OnStart() {
    setMissile();
}

void FireInput::setMissile() {
    remainingMissile = UserPrefs::totalmissile;
    ShowCount();
}

void FireInput::ShowCount() {
    if (auto* label = missileLabel.Get()) label->text = "x" + std::to_string(remainingMissile);
}

void FireInput::OnClick() {
    const bool lesson =
        UserPrefs::currentEpisode == kLessonEpisode && UserPrefs::currentLevel == kLessonLevel;
    if (lesson) {
        // Releases time and the vehicle's body before the shot, and they stay released even if no
        // missile can be launched.
        engine::Time::SetTimeScale(1);
        if (engine::Object* player = GameManager::Instance().CurrentPlayer())
            if (auto* body = player->Get<engine::RigidBody>()) body->isKinematic = false;
        if (!Fire()) return;
        // The lesson never runs out.
        remainingMissile = std::max(remainingMissile - 1, 1);
    } else if (remainingMissile <= 0) {
        // Time stands still while the panel is open, and the stock is left as it is.
        engine::Time::SetTimeScale(0);
        if (engine::Object* panel = buyMissile.Get()) panel->SetActive(true);
        return;
    } else {
        if (!Fire()) return;
        --remainingMissile;
    }
    UserPrefs::totalmissile = remainingMissile;
    ShowCount();
}

bool FireInput::Fire() {
    engine::Object* point = engine::Find("FirePoint");
    if (!point) return false;
    if (SoundManager::Exists()) PlayEffect(SoundManager::Instance().rocketSound);
    engine::Object* missile = engine::Instantiate(Missile);
    if (!missile) return false;
    missile->GetTransform().SetPositionAndRotation(point->GetTransform().Position(),
                                                   point->GetTransform().Rotation());
    return true;
}

void FireMissile::OnStart() {
    // A single push at start, along the fire point's direction at that moment; later turns of the
    // vehicle do not steer the missile.
    if (engine::Object* point = engine::Find("FirePoint"))
        if (auto* body = GetObject().Get<engine::RigidBody>())
            body->AddForce(point->GetTransform().Forward() * kLaunchForce);
    Invoke(kLifetime, [this] { engine::Destroy(GetObject()); });
}

void FireMissile::OnCollisionEnter(const engine::Collision& collision) {
    // One missile can touch several things; only the first contact counts.
    if (burst) return;
    burst = true;
    if (SoundManager::Exists()) PlayEffect(SoundManager::Instance().ExplSound);
    engine::Object* other = collision.object;
    engine::log::Info("Missile hit {}", other ? other->Name() : std::string("nothing"));
    if (engine::Object* e = Explosion.Get()) e->SetActive(true);
    // Hidden and made untouchable rather than destroyed, because the burst is its child and would
    // vanish with it.
    if (auto* renderer = GetObject().Get<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* collider = GetObject().Get<engine::Collider>()) collider->SetEnabled(false);
    if (engine::Object* b = BackFire.Get()) b->SetActive(false);
    if (other && other->HasTag("obstacle")) {
        // Stops the missile where it struck, so the burst stays there while the obstacle flies
        // off.
        if (auto* body = GetObject().Get<engine::RigidBody>()) body->isKinematic = true;
        ThrowAway(*other);
    }
    // The lifetime timer still runs: a hit at 1 second removes the missile at 2.5, a hit at 4.5
    // removes it at 5.
    Invoke(kAfterHit, [this] { engine::Destroy(GetObject()); });
}

void FireMissile::ThrowAway(engine::Object& obstacle) {
    // Climbs from the obstacle through its parents and ends at the first without a MoveHurdle. A
    // hurdle inside another hurdle has both stopped; an obstacle without one stops nothing.
    for (engine::Object* o = &obstacle; o; o = o->Parent()) {
        auto* hurdle = o->Get<MoveHurdle>();
        if (!hurdle) break;
        hurdle->stopAnim();
    }
    obstacle.GetTransform().SetRotation(
        engine::FromEuler({engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
                           engine::Random::Range(0.0f, 360.0f)}));
    // A body the obstacle already has keeps its own mass; only a newly added one gets the light
    // mass.
    auto* body = obstacle.Get<engine::RigidBody>();
    if (!body) {
        body = &obstacle.Add<engine::RigidBody>();
        body->mass = kObstacleMass;
    }
    // Must come before the push, as a kinematic body does not respond to forces.
    body->isKinematic = false;
    body->AddForce(engine::Vec3(0, kThrowForce, 0));
    // The missile is gone before the obstacle, so the obstacle keeps its own time.
    obstacle.Add<ThrownObstacle>();
}
