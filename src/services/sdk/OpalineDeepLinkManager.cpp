/*
 * Passes both the launch URL and links arriving later to the console's deep link handler, except
 * in editor mode, where both are dropped.
 */
#include "services/sdk/OpalineDeepLinkManager.h"

#include "engine/platform/AppEvents.h"

#include "services/sdk/OpalineSdk.h"

void OpalineDeepLinkManager::OnSingletonAwake() {
    OUSingleton::OnSingletonAwake();
    // Links that reach the running app; the subscription lasts as long as the process.
    engine::AppEvents::Subscribe([](engine::AppEvents::Kind kind, const std::string& url) {
        if (kind != engine::AppEvents::Kind::DeepLink) return;
        // Looks the instance up per link instead of capturing `this`, as the subscription may
        // outlive the object.
        if (OpalineDeepLinkManager* self = Instance()) self->OnDeepLinkActivated(url);
    });
    if (launchUrl.empty()) launchUrl = engine::AppEvents::LaunchUrl();
    if (!launchUrl.empty() && !OpalineSdk::EditorMode())
        OpalineSdk::Console::HandleDeepLinkFromURL(launchUrl);
}

void OpalineDeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    if (!OpalineSdk::EditorMode()) OpalineSdk::Console::HandleDeepLinkFromURL(url);
}
