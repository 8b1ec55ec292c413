#pragma once
/// The game's one point of contact with the publisher's services: once the player has passed the
/// age gate it loads the services' configuration and asks for consent, and after consent it
/// starts analytics and ads. It passes the game's banner and interstitial requests on and
/// republishes the interstitial's events for the menus.

#include <string>
#include <vector>

#include "core/SingeltonBase.h"
#include "engine/ui/Event.h"

class OpalineManager : public SingeltonBase<OpalineManager> {
public:
    static constexpr const char* kConfigResource = "opaline_config_android";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kInterstitial = "interstitial";

    /// An interstitial is loaded and was not yet closed.
    static inline bool isInterstitialLoaded = false;
    /// The manager's start has launched the consent flow.
    static inline bool hasStartedConsent = false;
    /// A level has been finished in this run. Until then no interstitial is passed on, so that
    /// none comes on the way to the first level, however long the player stays in the menus.
    static inline bool hasFinishedLevel = false;

    // Raised by the services; the menus add and remove their own handlers.
    engine::Event<> OnInterstitialAdLoadedEvent;
    engine::Event<> OnInterstitialAdShownEvent;
    engine::Event<> OnInterstitialAdClosedEvent;
    engine::Event<> OnInterstitialAdFailedEvent;

    void ShowBanner();
    void CloseBanner();
    void LoadInterstitial();
    /// Passed on once a level has been finished; the way out of a finished level asks in the
    /// `SHOWAD` state.
    void ShowInterstitial();
    /// Loads the configuration and asks the player's consent, once for this object.
    void StartOpalineConsentProcess();
    bool LoadOpalineConfig();
    /// The consent completion handed to the services; arrives on a thread of theirs.
    static void OnConsentCompleted();
    void InitializeOpaline();

    /// What the game asked of the services since launch, oldest first.
    std::vector<std::string> requests;

protected:
    void OnCreate() override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLoaded(const std::string& event, const std::string& data);
    void OnLoadFailed(const std::string& event, const std::string& data);
    void OnWillShow(const std::string& event, const std::string& data);
    void OnShown(const std::string& event, const std::string& data);
    void OnHidden(const std::string& event, const std::string& data);
    void OnClicked(const std::string& event, const std::string& data);
    /// Adds (or removes) the six interstitial listeners.
    void Listen(bool add);

    bool didOpalineConsentProcessRun = false;
};

/// The platform's side of the app: hands a support mail to the platform's mail composer.
class OpalineAndroid {
public:
    static void SendMail(const std::string& email, const std::string& subject,
                         const std::string& body);
};
