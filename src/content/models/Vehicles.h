#pragma once
/// The five vehicles of the catalogue, each described by its shape and its handling, and the
/// function that builds one ready to drive: the Cabby taxi, the Metro hatchback, the Ridge
/// pickup, the Summit SUV and the Alpine Coach.

#include <string>

#include "content/models/CarModel.h"

namespace content {

inline constexpr int kVehicleCount = 5;
inline constexpr int kCoachIndex = 4;

struct VehicleDescription {
    std::string name{};  // as in the catalogue
    CarShape shape{};
    engine::VehicleTuning tuning{};
};

/// The description of the vehicle at a 0-based catalogue index (wrapped into range).
const VehicleDescription& DescribeVehicle(int index);

/// The drivable vehicle at a catalogue index, in a paint colour and a wheel design, named after
/// the vehicle and tagged "Player" and "Player2".
engine::Object& BuildVehicle(engine::World& world, int index, engine::Vec4 paint, int wheel);

}  // namespace content
