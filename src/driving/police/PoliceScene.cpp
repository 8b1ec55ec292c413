/*
 * Drives the scenery of the police levels through animator flags, timers and textures. The figures
 * share one pattern: a pose table names the bool set on enabling and the bool set when they are
 * told to act. The arrow handler holds play for a while and then steers the arrow frame by frame.
 * Of the two flashers, one alternates in a routine and the other compares the clock each frame.
 */
#include "driving/police/PoliceScene.h"

#include "core/GameManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

// An empty name means the pose has no such bool, as with the action of a sitting civilian, and
// nothing is set.
void SetIfNamed(engine::Animator* animator, const char* parameter) {
    if (animator && *parameter) animator->SetBool(parameter, true);
}

}  // namespace

void ArrowsHandler::OnStart() {
    thiefCar = engine::FindWithTag("Player");
    HUDMenu = engine::FindWithTag("Hud");
    ArrowRed = engine::FindWithTag("ArrowRed");
    GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::DUMMYSTATE);
    timer = engine::Time::Now();
}

void ArrowsHandler::OnFrame() {
    // The flag makes this happen once. With a start at 12.0, play begins on the first frame after
    // 15.0.
    if (!isHudActive && engine::Time::Now() - timer > kHoldSeconds) {
        GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::GAMEPLAY);
        isHudActive = true;
    }
    // The vehicle may come after the level object: look again until there is one.
    if (!thiefCar) thiefCar = engine::FindWithTag("Player");
    engine::Object* arrow = ArrowRed.Get();
    engine::Object* vehicle = thiefCar.Get();
    if (!arrow || !vehicle) return;
    const engine::Vec3 towards =
        vehicle->GetTransform().Position() - arrow->GetTransform().Position();
    // A zero vector cannot be normalized, so the arrow keeps its last rotation.
    if (glm::length(towards) <= 0) return;
    engine::Vec3 angles = engine::ToEuler(engine::LookRotation(glm::normalize(towards)));
    angles.x += kArrowPitch;
    arrow->GetTransform().SetEulerAngles(angles);
}

void PoliceControl::OnStart() {
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>();
}

void PoliceControl::StandUp() {
    if (auto* a = animator.Get()) a->SetBool("isTakePosition", true);
}

void PoliceControl::TakeAim() {
    if (auto* a = animator.Get()) a->SetBool("isAim", true);
}

// Done on enabling rather than at start, so a figure switched off and on again gets its idle bool
// set anew.
void PosedFigure::OnEnable() {
    if (!animatorContoller) animatorContoller = GetObject().GetInChildren<engine::Animator>();
    SetIfNamed(animatorContoller.Get(), Pose().idle);
}

void PosedFigure::Act() {
    SetIfNamed(animatorContoller.Get(), Pose().action);
}

void PoliceCarLight::OnStart() {
    ShowPhase(true);
    // The root's name is compared whole, "(Clone)" included. With no match the roof material is
    // left as it was, and ShowPhase skips the roof if that is null.
    const std::string& car = GetObject().Root().Name();
    if (car == "PoliceCar1(Clone)") {
        CurrentCarMaterial = Car1RoofLightMaterial;
        CurrentCarLight1 = Car1Light1;
        CurrentCarLight2 = Car1Light2;
    } else if (car == "PoliceCar2(Clone)") {
        CurrentCarMaterial = Car2RoofLightMaterial;
        CurrentCarLight1 = Car2Light1;
        CurrentCarLight2 = Car2Light2;
    } else if (car == "MonsterTruck(Clone)") {
        CurrentCarMaterial = Car3RoofLightMaterial;
        CurrentCarLight1 = Car3Light1;
        CurrentCarLight2 = Car3Light2;
    }
    StartRoutine(Alternate());
}

void PoliceCarLight::ShowPhase(bool first) {
    // The texture changes on the material itself, so everything that shares this material changes
    // with it.
    if (CurrentCarMaterial)
        CurrentCarMaterial->texture = first ? CurrentCarLight1 : CurrentCarLight2;
    if (engine::Object* l = light1.Get()) l->SetActive(first);
    if (engine::Object* l = light2.Get()) l->SetActive(!first);
}

engine::Routine PoliceCarLight::Alternate() {
    // Runs without end; the waits are what give control back to the game between phases.
    for (;;) {
        co_await engine::Seconds{kPhaseSeconds};
        ShowPhase(true);
        co_await engine::Seconds{kPhaseSeconds};
        ShowPhase(false);
    }
}

void PoliceLights::OnStart() {
    blinkTime = 0;
    blinkStatus = false;
    renderer = GetObject().Get<engine::MeshRenderer>();
}

void PoliceLights::OnFrame() {
    if (engine::Time::Now() <= blinkTime) return;
    engine::Material* material = renderer ? renderer.Get()->material.get() : nullptr;
    if (blinkStatus) {
        if (material) material->texture = lights[0];
        engine::log::Info("Blue");
        blinkStatus = false;
    } else {
        if (material) material->texture = lights[1];
        engine::log::Info("Red");
        blinkStatus = true;
    }
    // Counted from now, not from the missed moment, so a slow frame delays the next change instead
    // of causing several in a row.
    blinkTime = engine::Time::Now() + 1;
}
