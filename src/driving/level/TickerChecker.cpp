/*
 * Runs a ticket inspection from trigger to reward. The stay trigger tests the bus again and again
 * until it stands, then holds it, opens its doors and starts Check, a timed routine that removes
 * the inspector, releases the bus and pays the coins. Ticketchecked, set as that routine starts,
 * tells the trigger behind the area that the inspection took place.
 */
#include "driving/level/TickerChecker.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "driving/level/CoinsHandler.h"
#include "driving/level/Tutorial.h"
#include "driving/vehicles/Doors.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/World.h"

namespace {

constexpr float kStandingRpm = 2;  // the wheels turn slower than this either way: standing
constexpr float kInspectorStays = 2.5f;
constexpr float kDoorsCloseAfter = 0.5f;
constexpr float kReleaseAfter = 1;  // seconds after the doors' close sound

}  // namespace

void TickerChecker::OnStart() {
    isFirstTicketChecker = false;
    car = engine::FindWithTag("Player");
}

void TickerChecker::OnTriggerStay(engine::Collider& other) {
    if (other.Name() != kPlayerBody || !canCheck || isChecking) return;
    // The vehicle may be spawned after the level's objects woke.
    if (!car) car = engine::FindWithTag("Player");
    if (!car) return;
    auto* wheel = car->GetInChildren<engine::WheelCollider>();
    // The first wheel found speaks for the whole bus: 1.9 or -1.9 rpm counts as standing, 2 does
    // not.
    if (!wheel || wheel->Rpm() <= -kStandingRpm || wheel->Rpm() >= kStandingRpm) return;
    // Blocks a second start while the routine runs; canCheck, cleared at the routine's end, blocks
    // one afterwards.
    isChecking = true;
    if (UserPrefs::currentEpisode == 1 && UserPrefs::currentLevel == 1 && !isFirstTicketChecker) {
        isFirstTicketChecker = true;
        if (auto* prompt = engine::FindOfType<Tutorial>())
            prompt->showMiscellaneousDialog(GameManager::TutorialState::STOPONFIRSTTICKETCHECKER);
    }
    if (auto* control = car->Get<Wheels4Control>()) control->RemovePhysics();
    if (policeMan)
        if (auto* animator = policeMan->Get<engine::Animator>()) animator->SetBool("signal", false);
    Doors::OpenAll(*car);
    if (SoundManager::Exists()) SoundManager::Instance().VehicleDoorOpenSound();
    StartRoutine(Check());
}

// Takes about 4 seconds: the inspector goes at 2.5, the door sound plays at 3, and the bus is
// released and paid at 4. The objects are tested again after each wait because they may be gone by
// then.
engine::Routine TickerChecker::Check() {
    Ticketchecked = true;
    if (area) engine::Destroy(*area);
    if (Tc) engine::Destroy(*Tc);
    co_await engine::Seconds{kInspectorStays};
    if (policeMan) engine::Destroy(*policeMan);
    co_await engine::Seconds{kDoorsCloseAfter};
    if (SoundManager::Exists()) SoundManager::Instance().VehicleDoorCloseSound();
    co_await engine::Seconds{kReleaseAfter};
    if (car)
        if (auto* control = car->Get<Wheels4Control>()) control->AddPhysics();
    if (auto* coins = CoinsHandler::Find())
        coins->AddCoins(UserPrefs::coinsToAddOnTicketChecked, UserPrefs::ticketCheckedText);
    isChecking = false;
    canCheck = false;
}

void TicketCheckedOrNot::OnTriggerEnter(engine::Collider& other) {
    if (other.Name() != kPlayerBody || !ticketChecker || ticketChecker->Ticketchecked) return;
    if (auto* coins = CoinsHandler::Find())
        coins->DeductCoins(UserPrefs::coinsToDeductOnTicketChecking,
                           UserPrefs::ticketNotCheckedText);
    // The deduction leaves the count unchanged; what a miss costs is the inspection itself, as the
    // area, the checker collider and this trigger's own box are switched off.
    if (TicketArea) TicketArea->SetActive(false);
    if (checker) checker->SetEnabled(false);
    if (auto* own = GetObject().Get<engine::BoxCollider>()) own->SetEnabled(false);
    if (man) man->SetBool("signal", false);
}
