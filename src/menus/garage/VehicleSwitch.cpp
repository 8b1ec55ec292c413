/*
 * Chooses the texture once, at start, from UserPrefs::currentVehicle; a vehicle chosen later does
 * not change it.
 */
#include "menus/garage/VehicleSwitch.h"

#include "core/UserPrefs.h"
#include "engine/render/MeshRenderer.h"

void VehicleSwitch::OnStart() {
    auto* renderer = GetObject().Get<engine::MeshRenderer>();
    if (!renderer || !renderer->material) return;
    const std::array<std::shared_ptr<engine::Texture>*, 5> byVehicle{
        &vehicle2Texture, &vehicle3Texture, &vehicle4Texture, &vehicle5Texture, &vehicle6Texture};
    const int vehicle = UserPrefs::currentVehicle;
    // Vehicle 4 takes entry 4 - 2 = 2, which is vehicle4Texture; the range check keeps the index
    // within 0 to 4.
    renderer->material->texture = vehicle >= 2 && vehicle <= 6
                                      ? *byVehicle[static_cast<size_t>(vehicle - 2)]
                                      : vehicle1Texture;
}
