/*
 * Connects the game to the Opaline library for consent, analytics and ads. Start-up is a chain:
 * the library is configured on creation, consent starts once the saved age answer is true and the
 * config has loaded, and the consent callback then moves to the main thread to initialise
 * analytics and ads. While the component is enabled, the library's interstitial events are passed
 * on as the manager's own events and keep isInterstitialLoaded up to date.
 */
#include "services/bridge/OpalineManager.h"

#include <exception>
#include <stdexcept>

#include "core/AssetFolder.h"
#include "core/GameManager.h"
#include "core/PrefsStore.h"
#include "core/UserPrefs.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/ui/Localization.h"
#include "services/sdk/AppActivity.h"
#include "services/sdk/OpalineEvents.h"
#include "services/sdk/OpalineSdk.h"

namespace {

using Events = OpalineSdk::SystemEvents;

constexpr const char* kValidAgeKey = "isValidAge";

// The list is built on the first call and shared by reference afterwards, so showing and closing
// the banner name the same group.
const OpalineSdk::TextList& BannerGroups() {
    static const OpalineSdk::TextList groups{OpalineManager::kBanner};
    return groups;
}

const OpalineSdk::TextList& InterstitialGroups() {
    static const OpalineSdk::TextList groups{OpalineManager::kInterstitial};
    return groups;
}

}  // namespace

void OpalineManager::OnCreate() {
    // This override replaces the base version, so the singleton's own creation step has to be
    // called explicitly.
    SingeltonBase<OpalineManager>::OnCreate();
    // The services keep their answers and files in a folder of their own in the game's data
    // folder; set once, before the library is first loaded.
    static bool configured = false;
    // The flag is static rather than a member, so a second manager created in the same run does
    // not configure the library again.
    if (configured) return;
    configured = true;
    // The language is read once here; a later change in the game does not reach the library this
    // way.
    OpalineSdk::Configure({.dataFolder = engine::DataFolder::File("services"),
                           .language = engine::Localization::Language()});
}

void OpalineManager::OnStart() {
    // Only the age gate's saved answer: reading the whole record back here would undo what the
    // game holds and has not saved yet (a manager made on demand starts at any moment).
    UserPrefs::isValidAge = PrefsStore::GetBool(kValidAgeKey, UserPrefs::isValidAge);
    // Without a confirmed age nothing starts here, and the consent process waits for another call
    // of StartOpalineConsentProcess.
    if (UserPrefs::isValidAge && !hasStartedConsent) {
        hasStartedConsent = true;
        StartOpalineConsentProcess();
    }
}

void OpalineManager::OnEnable() {
    Listen(true);
}

void OpalineManager::OnDisable() {
    Listen(false);
}

// One table serves both directions, so what OnEnable adds OnDisable removes; a new event belongs
// here once. Removal passes a freshly bound listener, which has to be matched by its method and
// object.
void OpalineManager::Listen(bool add) {
    auto listen = [add](const std::string& event, const OpalineListener& listener) {
        if (add)
            OpalineSdk::Events::AddListener(event, listener);
        else
            OpalineSdk::Events::RemoveListener(event, listener);
    };
    listen(Events::ADS_INTERSTITIAL_Loaded, OpalineListener::Bind<&OpalineManager::OnLoaded>(this));
    listen(Events::ADS_INTERSTITIAL_LoadFailed,
           OpalineListener::Bind<&OpalineManager::OnLoadFailed>(this));
    listen(Events::ADS_INTERSTITIAL_WillShow,
           OpalineListener::Bind<&OpalineManager::OnWillShow>(this));
    listen(Events::ADS_INTERSTITIAL_Shown, OpalineListener::Bind<&OpalineManager::OnShown>(this));
    listen(Events::ADS_INTERSTITIAL_Hidden, OpalineListener::Bind<&OpalineManager::OnHidden>(this));
    listen(Events::ADS_INTERSTITIAL_Clicked,
           OpalineListener::Bind<&OpalineManager::OnClicked>(this));
}

void OpalineManager::ShowBanner() {
    requests.emplace_back("ShowBanner");
    OpalineSdk::Ads::EnableBannersAutoPosition(BannerGroups());
    OpalineSdk::Ads::ShowBanners(BannerGroups());
}

void OpalineManager::CloseBanner() {
    requests.emplace_back("CloseBanner");
    OpalineSdk::Ads::DisableBannersAutoPosition(BannerGroups());
    OpalineSdk::Ads::HideBanners(BannerGroups());
}

void OpalineManager::LoadInterstitial() {
    requests.emplace_back("LoadInterstitial");
    OpalineSdk::Ads::LoadInterstitials(InterstitialGroups());
}

void OpalineManager::ShowInterstitial() {
    // Noted before the checks, so the list also holds requests that led to no ad.
    requests.push_back(std::string("ShowInterstitial ") + kInterstitial);
    // Being in SHOWAD counts as having finished a level. The flag is not cleared in this method,
    // so after one such call later ones also pass in other states while it stays set.
    if (GameManager::Exists() &&
        GameManager::Instance().currentGameState == GameManager::GameState::SHOWAD)
        hasFinishedLevel = true;
    if (!hasFinishedLevel) return;
    OpalineSdk::Ads::ShowInterstitial(kInterstitial);
}

void OpalineManager::StartOpalineConsentProcess() {
    if (didOpalineConsentProcessRun) return;
    // Set before the config is tried, so a failed load is not repeated by a second call on this
    // object.
    didOpalineConsentProcessRun = true;
    requests.emplace_back("StartOpalineConsentProcess");
    // The consent callback is what leads to InitializeOpaline, so a config that does not load
    // leaves analytics and ads uninitialised on this path.
    if (LoadOpalineConfig()) OpalineSdk::Platform::StartConsentProcess(&OnConsentCompleted);
}

bool OpalineManager::LoadOpalineConfig() {
    engine::log::Info("Loading Opaline Config\n{}", kConfigResource);
    try {
        const std::string file =
            AssetFolder::File(std::string("services/") + kConfigResource + ".json");
        auto text = engine::ReadFile(file);
        // A missing file is raised as an exception so that it ends in the same place as other
        // failures: logged, with false returned.
        if (!text) throw std::runtime_error("no resource " + file);
        bool loaded = OpalineSdk::LoadConfig(*text);
        engine::log::Info("Opaline Config Loaded:{}", loaded ? "True" : "False");
        return loaded;
    } catch (const std::exception& e) {
        engine::log::Error("Exception when loading config settings:{}", e.what());
        return false;
    }
}

void OpalineManager::OnConsentCompleted() {
    // The callback is a plain function without an object, so the manager is looked up through
    // Instance() when the main thread runs the call.
    OpalineEvents::RunOnMainThread([] { Instance().InitializeOpaline(); });
}

void OpalineManager::InitializeOpaline() {
    requests.emplace_back("InitializeOpaline");
    OpalineSdk::Analytics::Initialize();
    OpalineSdk::Ads::Initialize([](bool success) {
        // The result is captured by value, because this inner function may run after the outer
        // callback has returned.
        OpalineEvents::RunOnMainThread([success] {
            if (success)
                engine::log::Info("OnInitOpalineSuccess");
            else
                engine::log::Info("OnInitOpalineFailed");
        });
    });
}

void OpalineManager::OnLoaded(const std::string&, const std::string&) {
    // The event goes out before the flag changes, so a handler that reads isInterstitialLoaded
    // still sees the value from before this load.
    if (!OnInterstitialAdLoadedEvent.Empty())
        OnInterstitialAdLoadedEvent.Fire(*this, "OnInterstitialAdLoadedEvent");
    isInterstitialLoaded = true;
}

void OpalineManager::OnLoadFailed(const std::string&, const std::string&) {
    OnInterstitialAdFailedEvent.Fire(*this, "OnInterstitialAdFailedEvent");
}

void OpalineManager::OnWillShow(const std::string&, const std::string&) {
    OnInterstitialAdShownEvent.Fire(*this, "OnInterstitialAdShownEvent");
}

void OpalineManager::OnShown(const std::string&, const std::string&) {
    OnInterstitialAdShownEvent.Fire(*this, "OnInterstitialAdShownEvent");
}

void OpalineManager::OnHidden(const std::string&, const std::string&) {
    // Handlers run before the flag is cleared; one that starts a new load and gets OnLoaded at
    // once would have its true overwritten by the next line.
    OnInterstitialAdClosedEvent.Fire(*this, "OnInterstitialAdClosedEvent");
    isInterstitialLoaded = false;
}

// Clicks change no state; the empty handler exists because Listen binds one for this event.
void OpalineManager::OnClicked(const std::string&, const std::string&) {}

void OpalineAndroid::SendMail(const std::string& email, const std::string& subject,
                              const std::string& body) {
    // The activity is looked up at each call and not kept, so the mail goes to the one that is
    // current then.
    AppActivity::Current().sendMail(email, subject, body);
}
