#pragma once
/// The static facade through which the game reaches the publisher's services: one nested module
/// per group of native functions, the UI thread that posted members run on, configuration
/// loading and the host interface through which the services draw. Every member is one of the
/// call shapes of OpalineNative.h; in editor mode (or without the library) each answers its
/// fallback and calls nothing.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/sdk/OpalineConfig.h"
#include "services/sdk/OpalineListener.h"

class OpalineSdk {
public:
    using OnConsentDelegate = void (*)();
    using OnEmitDelegate = void (*)(const char* event, const char* data);
    using BoolOnEmitDelegate = int32_t (*)(const char* event, const char* data);
    using OnEmitWithIntPtrDelegate = void (*)(intptr_t context, const char* event,
                                              const char* data);
    /// A result callback of one bool; may be empty.
    using ResultCallback = std::function<void(bool)>;
    /// A text that may be missing (a null pointer at the boundary).
    using Text = std::optional<std::string>;
    using TextList = std::vector<std::string>;

    static inline const std::string DLL_NAME = "opalinesdk_core";

    /// What the services need from the game at start-up, handed on when the library loads.
    struct HostSettings {
        std::string dataFolder{};
        std::string language = "en";
        bool editorMode = false;
        /// The library's file; empty looks in the build's lib/ folder, then where the system
        /// loader looks.
        std::string libraryPath{};
    };
    static void Configure(HostSettings settings);
    static bool EditorMode();

    static void RunOnUIThread(std::function<void()> action);
    static void CallNativeBoolFunction(int32_t (*query)(), ResultCallback callback);
    static void CallNativeBoolFunction(int32_t (*query)(const char*), const std::string& text,
                                       ResultCallback callback);
    static void CallNativeBoolFunction(int32_t (*query)(const char**, int32_t),
                                       const TextList& list, ResultCallback callback);
    /// Waits until every step posted so far has run on the UI thread.
    static void FlushUIThread();
    /// Lets the services' threads settle: what was posted to the UI thread has run, and so has
    /// what the library queued for the game, so that the next frame sees it. Never loads the
    /// library.
    static void Settle();
    /// Stops the UI thread and the library's threads, dropping queued work. Final.
    static void Shutdown();
    static bool ShutDown() { return s_shutDown.load(); }

    /// Parses the document (a failure is thrown to the caller and keeps the last one), then
    /// hands it to the library; true when the library takes it (always in editor mode).
    static bool LoadConfig(const std::string& document);
    static std::shared_ptr<const OpalineConfig> LastLoadedConfig();

    struct Ads;
    struct Analytics;
    struct Console;
    struct Debug;
    struct Events;
    struct HTTP;
    struct Localizations;
    struct Notifications;
    struct Platform;
    struct Profilers;
    struct RemoteConfigs;
    struct SystemEvents;
    struct SystemMetrics;
    struct Host;

private:
    static void SetUp();
    static inline std::shared_ptr<const OpalineConfig> s_lastLoadedConfig;
    static inline std::atomic<bool> s_shutDown{false};
};

struct OpalineSdk::Ads {
    /// The outcome of the last native initialisation; read and written on several threads.
    static inline std::atomic<bool> HasInitialized{false};

    static void Initialize(ResultCallback callback);
    static bool Initialize_Unsafe();
    static bool IsReady();
    static void Disable();
    static bool HasAdModule(const std::string& name);
    static bool IsAdModuleActive(const std::string& name);
    static void SetActiveAdModules(const TextList& names);

    static void LoadBanner(const std::string& unit);
    static void ReloadBanner(const std::string& unit);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void EnableBannerAutoPosition(const std::string& unit);
    static void DisableBannerAutoPosition(const std::string& unit);
    static void LoadBanners(const TextList& groups);
    static void ShowBanners(const TextList& groups);
    static void HideBanners(const TextList& groups);
    static void EnableBannersAutoPosition(const TextList& groups);
    static void DisableBannersAutoPosition(const TextList& groups);
    static bool IsBannerAutoPositionEnabled(const std::string& unit);
    static bool IsBannerShown(const std::string& unit);
    static bool AreBannersAutoPositionEnabled(const TextList& groups);
    static bool AreBannersShown(const TextList& groups);

    static void LoadInterstitial(const std::string& unit);
    static void ReloadInterstitial(const std::string& unit);
    static void LoadInterstitials(const TextList& groups);
    static void ShowInterstitial(const std::string& unit, ResultCallback callback = {});
    static void IsInterstitialLoaded(const std::string& unit, ResultCallback callback);
    static void ShowInterstitials(const TextList& groups, ResultCallback callback = {});
    static void AreInterstitialsLoaded(const TextList& groups, ResultCallback callback);
    static bool IsInterstitialLoaded_Unsafe(const std::string& unit);
    static bool AreInterstitialsLoaded_Unsafe(const TextList& groups);

    static void LoadRewardedVideo(const std::string& unit, ResultCallback callback = {});
    static void ReloadRewardedVideo(const std::string& unit, ResultCallback callback = {});
    static void ShowRewardedVideo(const std::string& unit, ResultCallback callback = {});
    static void IsRewardedVideoLoaded(const std::string& unit, ResultCallback callback);
    static void LoadRewardedVideos(const TextList& groups, ResultCallback callback = {});
    static void AreRewardedVideosLoaded(const TextList& groups, ResultCallback callback);
    static void ShowRewardedVideos(const TextList& groups, ResultCallback callback = {});
    static bool LoadRewardedVideo_Unsafe(const std::string& unit);
    static bool ReloadRewardedVideo_Unsafe(const std::string& unit);
    static bool ShowRewardedVideo_Unsafe(const std::string& unit);
    static bool IsRewardedVideoLoaded_Unsafe(const std::string& unit);
    static bool LoadRewardedVideos_Unsafe(const TextList& groups);
    static bool ShowRewardedVideo_Unsafe(const TextList& groups);
    static bool AreRewardedVideosLoaded_Unsafe(const TextList& groups);
};

struct OpalineSdk::Analytics {
    static void Initialize();
    static void SetUserId(const std::string& id);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void LogEvent(const std::string& event, const std::string& parameters);
};

struct OpalineSdk::Console {
    static void HandleBroadcastWithArguments(const std::string& action,
                                             const std::string& arguments);
    static void HandleDeepLinkFromURL(const std::string& url);
};

struct OpalineSdk::Debug {
    static void Show();
    static void Hide();
    static void AddDiagnostics(const std::string& path, const std::string& json);
    static bool IsEnabled();
    static Text GetDebugKeywords();
    static void ImGuiText(const std::string& label);
    static bool ImGuiButton(const std::string& label);
    static bool ImGuiCollapsingHeader(const std::string& label);
    static bool ImGuiCheckbox(const std::string& label, bool state);
};

struct OpalineSdk::Events {
    static void AddListener(const std::string& event, const OpalineListener& listener);
    static void AddOneTimeListenerWithContext(const std::string& event,
                                              const OpalineListener& listener);
    static void RemoveListener(const std::string& event, const OpalineListener& listener);
    static void AddOneTimeListener(const std::string& event, OnEmitDelegate callback);
    static void SystemAddRemovableListener(const std::string& event, BoolOnEmitDelegate callback);
    static void Emit(const std::string& event);
    static void Emit(const std::string& event, const std::string& data);
    static void Emit(const std::string& event, OnEmitDelegate callback);
    static void Emit(const std::string& event, const std::string& data, OnEmitDelegate callback);
};

struct OpalineSdk::HTTP {
    enum class HTTPFilePersistence : int32_t {
        None = 0,
        Persistent = 1,
        PersistentAutoUpdated = 2
    };

    static bool IsRemoteOpalineConfigCached();
    static Text GetCachedRemoteOpalineConfig();
    static bool LoadCachedRemoteOpalineConfig();
    static void DownloadAndCacheRemoteOpalineConfig();
    static bool DownloadHTTPFile(const std::string& name, const std::string& url,
                                 HTTPFilePersistence persistence);
    /// The library writes the data pointer and size into the first elements; they stay the
    /// library's and valid until shutdown.
    static bool GetHttpFileData(const std::string& name, void** data, int32_t* sizes);
};

struct OpalineSdk::Localizations {
    static Text GetLocalizedText(const std::string& key);
};

struct OpalineSdk::Notifications {
    static bool Initialize();
    static bool IsReady();
    static void Disable();
    static void SetTag(const std::string& tag);
};

struct OpalineSdk::Platform {
    enum class SubjectToGDPRStatus : uint8_t {
        Uninitialized = 0,
        Initializing = 1,
        InitializationError = 2,
        NotSubjectToGDPR = 3,
        SubjectToGDPR = 4,
    };
    enum InterfaceOrientationMask : uint8_t {
        PortraitUp = 1,
        PortraitDown = 2,
        LandscapeLeft = 4,
        LandscapeRight = 8,
    };
    enum class InterfaceOrientationType { PortraitUp, PortraitDown, LandscapeLeft, LandscapeRight };

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void StartConsentProcess(OnConsentDelegate completion);
    static bool IsAppTrackingConsentSet();
    static bool HasAppTrackingConsent();
    static void ShowAppTrackingConsentDialog();
    static void StartAppTrackingConsentProcess(OnConsentDelegate completion);
    static bool InitializeSubjectToGDPRStatus();
    static SubjectToGDPRStatus GetSubjectToGDPRStatus();
    static bool IsGDPRConsentSet();
    static bool HasGDPRConsent();
    static void ShowGDPRConsentDialog();
    static void StartGDPRConsentProcess(OnConsentDelegate completion);
    static void RegisterForNotifications();
    static void SetOpalineWindowShouldAutoRotate(bool rotate);
    static void SetOpalineWindowSupportedInterfaceOrientations(uint8_t mask);
};

struct OpalineSdk::Profilers {
    static void StartTrace(const std::string& trace);
    static void StopTrace(const std::string& trace);
    static void IncrementTraceMetric(const std::string& trace, const std::string& metric,
                                     int64_t increment);
    static void SetTraceAttribute(const std::string& trace, const std::string& attribute,
                                  const std::string& value);
    static Text GetTraceAttribute(const std::string& trace, const std::string& attribute);
};

struct OpalineSdk::RemoteConfigs {
    static void Initialize();
    static bool IsReady();
    static void Disable();
    static void DownloadAndCacheRemoteConfig();
    static void ApplyCachedRemoteConfig();
    static void DownloadAndApplyRemoteConfig();
    static bool GetBooleanValue(const std::string& key);
    static int64_t GetLongValue(const std::string& key);
    static double GetDoubleValue(const std::string& key);
    static Text GetStringValue(const std::string& key);
};

/// How the services put their dialogs and ads on the game's screen: the game lends drawing
/// callbacks, passes each frame's game time and screen size, and offers its taps first.
struct OpalineSdk::Host {
    struct Drawing {
        void* user = nullptr;
        void (*fillRect)(void* user, float x, float y, float w, float h, uint32_t rgba,
                         float cornerRadius) = nullptr;
        void (*text)(void* user, float x, float y, float size, uint32_t rgba,
                     const char* utf8) = nullptr;
        float (*textWidth)(void* user, float size, const char* utf8) = nullptr;
        // Titles, in the display face; none draws them as text.
        void (*title)(void* user, float x, float y, float size, uint32_t rgba,
                      const char* utf8) = nullptr;
        float (*titleWidth)(void* user, float size, const char* utf8) = nullptr;
    };
    static void SetDrawing(const Drawing* drawing);
    static void Frame(float gameSeconds, float width, float height);
    /// True when the services took the tap (a dialog or an ad is in the way).
    static bool Tap(float x, float y);
    /// What is on screen, as JSON (cards with their kind, texts and button rectangles).
    static Text DescribeScreen();
};

#include "services/sdk/OpalineSystemEvents.h"
