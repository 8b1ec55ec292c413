/*
 * Gives passengers a view of the player's vehicle that points into its own lists, or an empty view
 * when there is none.
 */
#include "driving/passengers/PlayerVehicle.h"

#include "core/GameManager.h"
#include "driving/vehicles/Wheels4Control.h"

PlayerVehicle PlayerVehicle::Find() {
    if (finder) return finder();
    engine::Object* player = GameManager::Instance().CurrentPlayer();
    Wheels4Control* bus = player ? player->Get<Wheels4Control>() : nullptr;
    if (!bus) return {};
    // The callback looks the vehicle up again when called, and does nothing if it has gone.
    engine::Ref<Wheels4Control> to = bus;
    return {player, &bus->busInsidePoints, &bus->busPassngrs, [to] {
                if (Wheels4Control* vehicle = to.Get()) vehicle->checkParking();
            }};
}
