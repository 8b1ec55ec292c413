#include "services/bridge/OpalineManager.h"

#include "engine/platform/Log.h"

void OpalineManager::ShowBanner() {
    requests.emplace_back("ShowBanner");
    engine::log::Info("OpalineManager asked to show the banner");
}

void OpalineManager::CloseBanner() {
    requests.emplace_back("CloseBanner");
    engine::log::Info("OpalineManager asked to close the banner");
}

void OpalineManager::LoadInterstitial() {
    requests.emplace_back("LoadInterstitial");
    engine::log::Info("OpalineManager asked to load the interstitial");
}

void OpalineManager::ShowInterstitial(const std::string& name) {
    requests.push_back("ShowInterstitial " + name);
    engine::log::Info("OpalineManager asked to show the interstitial \"{}\"", name);
}

void OpalineManager::StartOpalineConsentProcess() {
    if (didOpalineConsentProcessRun) return;
    didOpalineConsentProcessRun = true;
    requests.emplace_back("StartOpalineConsentProcess");
    engine::log::Info("OpalineManager asked to start the consent flow");
}

void OpalineAndroid::SendMail(const std::string& email, const std::string& subject,
                              const std::string& body) {
    engine::log::Info("Mail to {} handed to the platform: \"{}\" ({} characters)", email, subject,
                      body.size());
}
