#include "services/bridge/AdsManager.h"

#include "engine/platform/Log.h"

void AdsManager::DisplayAd() {
    requests.emplace_back("DisplayAd");
    engine::log::Info("AdsManager asked to display an ad");
}
