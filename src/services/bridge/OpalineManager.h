#pragma once
/// The game's bridge to the publisher's services: banner and interstitial requests. Until the
/// services are connected it only records and logs what it was asked.

#include <string>
#include <vector>

#include "core/SingeltonBase.h"

class OpalineManager : public SingeltonBase<OpalineManager> {
public:
    static constexpr const char* kInterstitial = "interstitial";

    void ShowBanner();
    void ShowInterstitial(const std::string& name = kInterstitial);

    /// What was asked since launch, oldest first.
    std::vector<std::string> requests;
};
