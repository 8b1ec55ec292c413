/*
 * Runs the exchange of passengers at a stop and then waits for it to end. A call to
 * checkPassengerDrop sends out the riders bound for the current stop, boards those waiting there,
 * moves on to the next stop and starts a routine. That routine watches the walking flag shared by
 * the passengers and finally lets the vehicle go on. Call it once per stop, since each call
 * advances the stop number.
 */
#include "driving/passengers/PassengersControler.h"

#include "core/GameManager.h"
#include "driving/passengers/ParkingLots.h"
#include "driving/passengers/PassengerControl.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/math/Math.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kExit = "Exit";
constexpr const char* kRing = "Path";
// Each rider sent out steps off a little after the one before, so they do not leave as a block.
constexpr float kMinStagger = 0.1f, kMaxStagger = 2.0f;  // seconds
constexpr float kPollInterval = 2.0f;                    // seconds between looks at the walkers

}  // namespace

void PassengersControler::OnStart() {
    currentParkingLot = 0;
    passengerExistInBus = 0;
    auto* stops = engine::FindOfType<ParkingLots>();
    if (!stops) engine::log::Error("PassengersControler: the level has no ParkingLots");
    // Without stops the total is 0, so the test for boarding fails and nobody gets on.
    totalParkingLots = stops ? int(stops->parkingIndicators.size()) : 0;
}

void PassengersControler::checkPassengerDrop() {
    const int stop = currentParkingLot;

    // Riders for this stop step out, one after another.
    if (engine::Object* exit = engine::Find(kExit)) {
        for (auto& ref : passengers) {
            engine::Object* passenger = ref.Get();
            auto* walker = passenger ? passenger->Get<PassengerControl>() : nullptr;
            if (!walker || walker->dropDownParkingLot != stop) continue;
            BusDoorExit = exit;
            passenger->GetTransform().SetPosition(exit->GetTransform().Position());
            // The sum is what spaces the riders: from 0, draws of 0.5 and 1.2 give 0.5 and 1.7
            // seconds.
            PassengerControl::delay += engine::Random::Range(kMinStagger, kMaxStagger);
            --passengerExistInBus;
            walker->startWalkingForDown(*exit);
        }
    }

    // Those waiting here board, unless this is the end of the route.
    if (stop < totalParkingLots - 1 && engine::Find(kRing)) {
        // Stops count from 0: with four of them, people board at 0 to 2 and not at 3.
        for (auto& ref : passengers) {
            engine::Object* passenger = ref.Get();
            auto* walker = passenger ? passenger->Get<PassengerControl>() : nullptr;
            if (!walker || !passenger->ActiveInHierarchy() || walker->pickUpParkingLot != stop)
                continue;
            walker->startWalkingForUp();
            ++passengerExistInBus;
        }
    }

    ++currentParkingLot;
    StartRoutine(WaitForTheWalkers());
}

engine::Routine PassengersControler::WaitForTheWalkers() {
    // Waits before the first look, so the flag is not read in the same moment the walks are
    // started.
    do {
        co_await engine::Seconds{kPollInterval};
    } while (PassengerControl::isPassenerStillwalking);
    GameManager& game = GameManager::Instance();
    game.ChangeState(GameManager::GameState::GAMEPLAY);
    engine::Object* player = game.CurrentPlayer();
    if (auto* vehicle = player ? player->Get<Wheels4Control>() : nullptr)
        vehicle->checkParking();
    else
        engine::log::Error("PassengersControler: no player vehicle to send on");
}
