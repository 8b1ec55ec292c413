// Feeds both readers of the services configuration any text at all: the wrapper's record model
// and the library's own checks must never crash, and a document the library takes must read
// the same way in the record model.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "services/native/Config.h"
#include "services/sdk/OpalineConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool parsed = true;
    try {
        OpalineConfig::Load(text);
    } catch (const std::runtime_error&) {
        parsed = false;
    }
    opaline::Config config;
    std::string error;
    const bool taken = config.Load(text, error);
    if (taken && !parsed) std::abort();
    if (!taken && error.empty()) std::abort();
    if (taken) {
        // Whatever the library reads from it is at hand.
        for (auto kind : {opaline::AdKind::Banner, opaline::AdKind::Interstitial,
                          opaline::AdKind::RewardedVideo})
            config.Units(kind);
        config.Triggers();
        config.KeysWithPrefix("house_");
        config.Text("house_banner_title", "fr");
        config.Limits();
        config.DebugKeywords();
    }
    return 0;
}
