#include "content/screens/FailPopups.h"

namespace content {

std::vector<engine::Ref<engine::Object>> BuildOutOfCoinsPopup(engine::Canvas&) {
    return {};
}

}  // namespace content
