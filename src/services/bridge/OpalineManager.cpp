#include "services/bridge/OpalineManager.h"

#include "engine/platform/Log.h"

void OpalineManager::ShowBanner() {
    requests.emplace_back("ShowBanner");
    engine::log::Info("OpalineManager asked to show the banner");
}

void OpalineManager::ShowInterstitial(const std::string& name) {
    requests.push_back("ShowInterstitial " + name);
    engine::log::Info("OpalineManager asked to show the interstitial \"{}\"", name);
}
