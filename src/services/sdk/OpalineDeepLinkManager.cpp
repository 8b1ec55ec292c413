#include "services/sdk/OpalineDeepLinkManager.h"

#include "services/sdk/OpalineSdk.h"

void OpalineDeepLinkManager::OnSingletonAwake() {
    OUSingleton::OnSingletonAwake();
    // The engine has no deep-link event of its own yet; the app calls OnDeepLinkActivated.
    if (!launchUrl.empty() && !OpalineSdk::EditorMode())
        OpalineSdk::Console::HandleDeepLinkFromURL(launchUrl);
}

void OpalineDeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    if (!OpalineSdk::EditorMode()) OpalineSdk::Console::HandleDeepLinkFromURL(url);
}
