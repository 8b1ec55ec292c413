/*
 * Turns the player's arrival into the end of a police level: the trigger stops the vehicle and
 * starts the cut-scene, and a routine waits for the policeman before it sets off the robbers and
 * completes the level.
 */
#include "driving/police/PoliceSpot.h"

#include "core/GameManager.h"
#include "driving/police/PoliceScene.h"
#include "driving/rings/RingCourse.h"
#include "driving/vehicles/WheelControllerGeneric.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace {
using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;
}  // namespace

void PoliceSpot::OnTriggerEnter(engine::Collider& other) {
    GameManager& game = GameManager::Instance();
    // Only the first arrival during play counts, so a second contact cannot start another routine.
    if (reached || other.GetObject().Name() != "Truck Body" ||
        game.currentGameState != GameState::GAMEPLAY)
        return;
    reached = true;
    if (auto* controller = other.GetObject().GetInParent<Wheels4Control>())
        controller->RemovePhysics();
    // Cleared before the cut-scene begins; a true left from an earlier one would end the wait at
    // once.
    WheelControllerGeneric::CopinPosition = false;
    game.ChangeState(GameState::COPTAKINGPOSITION);
    StartRoutine(CompleteAfterCutScene());
}

engine::Routine PoliceSpot::CompleteAfterCutScene() {
    while (!WheelControllerGeneric::CopinPosition) co_await engine::Seconds{kPollInterval};
    for (TerroristControl* robber : engine::World::Get().FindAllOfType<TerroristControl>())
        robber->DoAttack();
    co_await engine::Seconds{kCompleteAfter};
    GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::GAMEPLAY);
    CompletePlayersLevel();
}
