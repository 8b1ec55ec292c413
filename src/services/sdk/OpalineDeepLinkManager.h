#pragma once
/// Hands deep links to the services: the launch URL once when it wakes, and every link that
/// activates the app while it runs.

#include <string>

#include "services/sdk/OUSingleton.h"

class OpalineDeepLinkManager : public OUSingleton<OpalineDeepLinkManager> {
public:
    /// The URL the app was started with; the engine's launch URL unless set before it wakes.
    static inline std::string launchUrl;

    void OnDeepLinkActivated(const std::string& url);

private:
    void OnSingletonAwake() override;
};
