#pragma once
/// Dresses a vehicle's wheels in the wheel design chosen for it in the garage, as it starts.
///
/// Set by content: VehicleWheels (the parts of the wheels that wear the design).

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

class ApplyWheelTexture : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> VehicleWheels;
    int currentVehicle = 0;  // 0-based index in the catalogue

    /// The design chosen for a catalogue vehicle, or null when there is none to be had.
    static std::shared_ptr<engine::Texture> ChosenDesign(int vehicle);

private:
    void OnStart() override;
};
