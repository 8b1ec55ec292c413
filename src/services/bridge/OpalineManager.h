#pragma once
/// The game's bridge to the publisher's services: the consent flow, banner and interstitial
/// requests, and the interstitial's events for the menus. Until the services are connected it
/// only records and logs what it was asked, and no interstitial ever loads.

#include <string>
#include <vector>

#include "core/SingeltonBase.h"
#include "engine/ui/Event.h"

class OpalineManager : public SingeltonBase<OpalineManager> {
public:
    static constexpr const char* kInterstitial = "interstitial";

    /// An interstitial is loaded and was not yet closed.
    static inline bool isInterstitialLoaded = false;

    // Raised by the services; the menus add and remove their own handlers.
    engine::Event<> OnInterstitialAdLoadedEvent;
    engine::Event<> OnInterstitialAdShownEvent;
    engine::Event<> OnInterstitialAdClosedEvent;
    engine::Event<> OnInterstitialAdFailedEvent;

    void ShowBanner();
    void CloseBanner();
    void LoadInterstitial();
    void ShowInterstitial(const std::string& name = kInterstitial);
    /// Asks the player's consent to the services, once a run of the app.
    void StartOpalineConsentProcess();

    /// What was asked since launch, oldest first.
    std::vector<std::string> requests;

private:
    bool didOpalineConsentProcessRun = false;
};

/// The platform's side of the app: hands a mail to the platform's mail composer.
class OpalineAndroid {
public:
    static void SendMail(const std::string& email, const std::string& subject,
                         const std::string& body);
};
