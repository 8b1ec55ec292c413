#include "content/screens/SettingsScreens.h"

namespace content {

void RegisterSettingsScreens() {}

std::vector<engine::Ref<engine::Object>> BuildSettingsPopups(engine::Canvas&) {
    return {};
}

}  // namespace content
