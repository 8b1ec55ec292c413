/*
 * Looks up the wheel design stored for the current vehicle and puts its texture on the meshes
 * under VehicleWheels. OnStart asks ChosenDesign first and leaves the materials untouched if the
 * answer is null.
 */
#include "driving/vehicles/ApplyWheelTexture.h"

#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"

std::shared_ptr<engine::Texture> ApplyWheelTexture::ChosenDesign(int vehicle) {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    if (!catalogue) return nullptr;
    VehicleClass::Vehicle* record = catalogue->GetVehicleFromIndex(vehicle);
    if (!record) return nullptr;
    const int wheel = record->currentWheel;  // 1-based, as the garage keeps it
    // A currentWheel of 3 reads m_wheels[2]; 0 or a number past the list's end gives null instead
    // of an out-of-range read.
    if (wheel < 1 || wheel > int(catalogue->m_wheels.size())) return nullptr;
    return engine::TextureLibrary::Find(catalogue->m_wheels[size_t(wheel - 1)]);
}

void ApplyWheelTexture::OnStart() {
    // UserPrefs counts vehicles from 1, so vehicle 1 becomes index 0.
    currentVehicle = UserPrefs::currentVehicle - 1;
    auto texture = ChosenDesign(currentVehicle);
    if (!texture) return;
    std::vector<engine::MeshRenderer*> renderers;
    for (const auto& wheel : VehicleWheels)
        if (engine::Object* w = wheel.Get()) w->GetAllInChildren(renderers, true);
    // Each renderer gets its own copy of its material, so that other vehicles keep theirs.
    for (engine::MeshRenderer* renderer : renderers) {
        renderer->material = renderer->material
                                 ? std::make_shared<engine::Material>(*renderer->material)
                                 : std::make_shared<engine::Material>();
        renderer->material->texture = texture;
    }
}
