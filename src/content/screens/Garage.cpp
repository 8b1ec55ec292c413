#include "content/screens/Garage.h"

#include "content/screens/MenuPlaceholder.h"
#include "engine/scene/World.h"

namespace content {

void RegisterGarage() {
    engine::World::RegisterTemplate("MenusNew/VehicleSelectionMenu",
                                    [](engine::World&) -> engine::Object& {
                                        return PlaceholderMenu("MenusNew/VehicleSelectionMenu",
                                                               "Garage", "nextBtnFromSelection");
                                    });
}

std::vector<engine::Ref<engine::Object>> BuildGaragePopups(engine::Canvas&) {
    return {};
}

}  // namespace content
