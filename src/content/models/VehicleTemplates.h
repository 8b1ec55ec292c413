#pragma once
/// Registers the player vehicles' templates under the resource paths the chase camera spawns.

namespace content {

void RegisterVehicleTemplates();

}  // namespace content
