#pragma once
/// Dresses a renderer in the texture of the current vehicle: vehicles 2 to 6 have their own,
/// every other number wears the first.
///
/// Fields content sets: vehicle1Texture to vehicle6Texture.

#include <array>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

class VehicleSwitch : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture> vehicle1Texture, vehicle2Texture, vehicle3Texture,
        vehicle4Texture, vehicle5Texture, vehicle6Texture;

private:
    void OnStart() override;
};
