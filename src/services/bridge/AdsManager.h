#pragma once
/// The game's ads: asked for an ad whenever driving starts. Until the publisher's services are
/// connected it only records and logs what it was asked.

#include <string>
#include <vector>

#include "core/SingeltonBase.h"

class AdsManager : public SingeltonBase<AdsManager> {
public:
    void DisplayAd();

    /// What was asked since launch, oldest first.
    std::vector<std::string> requests;
};
