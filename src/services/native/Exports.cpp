// The library's C entry points: each takes the C arguments apart and hands them to the library.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "services/native/Library.h"
#include "services/native/NativeLog.h"
#include "services/native/OpalineHost.h"

#define OPALINE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using opaline::AdKind;
using opaline::Consent;
using opaline::CopyOut;
using opaline::Library;

Library& L() {
    return Library::Get();
}

std::string S(const char* text) {
    return text ? text : "";
}

std::vector<std::string> List(const char** items, int32_t count) {
    std::vector<std::string> out;
    for (int32_t i = 0; items && i < count && items[i]; ++i) out.emplace_back(items[i]);
    return out;
}

char* OptionalOut(const std::optional<std::string>& text) {
    return text ? CopyOut(*text) : nullptr;
}

}  // namespace

// The host interface.

OPALINE_EXPORT void OpalineHost_SetDataFolder(const char* path) {
    L().SetDataFolder(S(path));
}
OPALINE_EXPORT void OpalineHost_SetLanguage(const char* code) {
    L().SetLanguage(S(code));
}
OPALINE_EXPORT void OpalineHost_SetLog(OpalineHostLog log) {
    opaline::NativeLog::SetSink(log);
}
OPALINE_EXPORT void OpalineHost_SetDrawing(const OpalineHostDrawing* drawing) {
    L().screen.SetDrawing(drawing);
}
OPALINE_EXPORT void OpalineHost_Frame(float game_seconds, float width, float height) {
    L().Frame(game_seconds, width, height);
}
OPALINE_EXPORT int32_t OpalineHost_Tap(float x, float y) {
    return L().screen.Tap(x, y);
}
OPALINE_EXPORT char* OpalineHost_DescribeScreen() {
    return CopyOut(L().screen.Describe());
}
OPALINE_EXPORT void OpalineHost_Settle(int32_t milliseconds) {
    L().worker.WaitIdle(std::chrono::milliseconds(milliseconds));
}
OPALINE_EXPORT void OpalineHost_Shutdown() {
    L().Shutdown();
}

// Configuration.

OPALINE_EXPORT int32_t Opaline_LoadConfig(const char* document) {
    return L().LoadConfig(document);
}

// Ads.

OPALINE_EXPORT int32_t Opaline_Ads_Initialize() {
    return L().ads.Initialize();
}
OPALINE_EXPORT int32_t Opaline_Ads_IsReady() {
    return L().ads.Initialized();
}
OPALINE_EXPORT void Opaline_Ads_Disable() {
    L().ads.Disable();
}
OPALINE_EXPORT int32_t Opaline_Ads_HasAdModule(const char* name) {
    return L().ads.HasModule(S(name));
}
OPALINE_EXPORT int32_t Opaline_Ads_IsAdModuleActive(const char* name) {
    return L().ads.IsModuleActive(S(name));
}
OPALINE_EXPORT void Opaline_Ads_SetActiveAdModules(const char** names, int32_t count) {
    L().ads.SetActiveModules(List(names, count));
}

#define OPALINE_BANNER(Name, Call)                                                  \
    OPALINE_EXPORT void Opaline_Ads_##Name(const char* unit) {                      \
        std::vector<std::string> names{S(unit)};                                    \
        constexpr bool byGroup = false;                                             \
        Call;                                                                       \
    }                                                                               \
    OPALINE_EXPORT void Opaline_Ads_##Name##s(const char** groups, int32_t count) { \
        std::vector<std::string> names = List(groups, count);                       \
        constexpr bool byGroup = true;                                              \
        Call;                                                                       \
    }
OPALINE_BANNER(LoadBanner, L().ads.LoadBanners(names, byGroup))
OPALINE_BANNER(ShowBanner, L().ads.ShowBanners(names, byGroup, true))
OPALINE_BANNER(HideBanner, L().ads.ShowBanners(names, byGroup, false))
#undef OPALINE_BANNER

OPALINE_EXPORT void Opaline_Ads_ReloadBanner(const char* unit) {
    L().ads.LoadBanners({S(unit)}, false);
}
OPALINE_EXPORT void Opaline_Ads_EnableBannerAutoPosition(const char* unit) {
    L().ads.SetAutoPosition({S(unit)}, false, true);
}
OPALINE_EXPORT void Opaline_Ads_DisableBannerAutoPosition(const char* unit) {
    L().ads.SetAutoPosition({S(unit)}, false, false);
}
OPALINE_EXPORT void Opaline_Ads_EnableBannersAutoPosition(const char** groups, int32_t count) {
    L().ads.SetAutoPosition(List(groups, count), true, true);
}
OPALINE_EXPORT void Opaline_Ads_DisableBannersAutoPosition(const char** groups, int32_t count) {
    L().ads.SetAutoPosition(List(groups, count), true, false);
}
OPALINE_EXPORT int32_t Opaline_Ads_IsBannerAutoPositionEnabled(const char* unit) {
    return L().ads.AutoPositioned({S(unit)}, false);
}
OPALINE_EXPORT int32_t Opaline_Ads_IsBannerShown(const char* unit) {
    return L().ads.BannersShown({S(unit)}, false);
}
OPALINE_EXPORT int32_t Opaline_Ads_AreBannersAutoPositionEnabled(const char** groups,
                                                                 int32_t count) {
    return L().ads.AutoPositioned(List(groups, count), true);
}
OPALINE_EXPORT int32_t Opaline_Ads_AreBannersShown(const char** groups, int32_t count) {
    return L().ads.BannersShown(List(groups, count), true);
}

OPALINE_EXPORT void Opaline_Ads_LoadInterstitial(const char* unit) {
    L().ads.Load(AdKind::Interstitial, {S(unit)}, false);
}
OPALINE_EXPORT void Opaline_Ads_ReloadInterstitial(const char* unit) {
    L().ads.Load(AdKind::Interstitial, {S(unit)}, false);
}
OPALINE_EXPORT void Opaline_Ads_LoadInterstitials(const char** groups, int32_t count) {
    L().ads.Load(AdKind::Interstitial, List(groups, count), true);
}
OPALINE_EXPORT int32_t Opaline_Ads_ShowInterstitial(const char* unit) {
    return L().ads.Show(AdKind::Interstitial, {S(unit)}, false);
}
OPALINE_EXPORT int32_t Opaline_Ads_IsInterstitialLoaded(const char* unit) {
    return L().ads.Loaded(AdKind::Interstitial, {S(unit)}, false);
}
OPALINE_EXPORT int32_t Opaline_Ads_ShowInterstitials(const char** groups, int32_t count) {
    return L().ads.Show(AdKind::Interstitial, List(groups, count), true);
}
OPALINE_EXPORT int32_t Opaline_Ads_AreInterstitialsLoaded(const char** groups, int32_t count) {
    return L().ads.Loaded(AdKind::Interstitial, List(groups, count), true);
}

OPALINE_EXPORT int32_t Opaline_Ads_LoadRewardedVideo(const char* unit) {
    return L().ads.Load(AdKind::RewardedVideo, {S(unit)}, false);
}
OPALINE_EXPORT int32_t Opaline_Ads_ReloadRewardedVideo(const char* unit) {
    return L().ads.Load(AdKind::RewardedVideo, {S(unit)}, false);
}
OPALINE_EXPORT int32_t Opaline_Ads_ShowRewardedVideo(const char* unit) {
    return L().ads.Show(AdKind::RewardedVideo, {S(unit)}, false);
}
OPALINE_EXPORT int32_t Opaline_Ads_IsRewardedVideoLoaded(const char* unit) {
    return L().ads.Loaded(AdKind::RewardedVideo, {S(unit)}, false);
}
OPALINE_EXPORT int32_t Opaline_Ads_LoadRewardedVideos(const char** groups, int32_t count) {
    return L().ads.Load(AdKind::RewardedVideo, List(groups, count), true);
}
OPALINE_EXPORT int32_t Opaline_Ads_AreRewardedVideosLoaded(const char** groups, int32_t count) {
    return L().ads.Loaded(AdKind::RewardedVideo, List(groups, count), true);
}
OPALINE_EXPORT int32_t Opaline_Ads_ShowRewardedVideos(const char** groups, int32_t count) {
    return L().ads.Show(AdKind::RewardedVideo, List(groups, count), true);
}

// Analytics, console, localisations, notifications, profilers.

OPALINE_EXPORT void Opaline_Analytics_Initialize() {
    L().analytics.Initialize();
}
OPALINE_EXPORT void Opaline_Analytics_SetUserId(const char* id) {
    L().analytics.SetUserId(S(id));
}
OPALINE_EXPORT void Opaline_Analytics_SetUserProperty(const char* name, const char* value) {
    L().analytics.SetUserProperty(S(name), S(value));
}
OPALINE_EXPORT void Opaline_Analytics_LogEvent(const char* event, const char* parameters) {
    L().analytics.LogEvent(S(event), S(parameters));
}
OPALINE_EXPORT void Opaline_Console_HandleBroadcastWithArguments(const char* action,
                                                                 const char* arguments) {
    opaline::NativeLog::Info("console: " + S(action) + " " + S(arguments));
    L().events.Emit(opaline::SystemEvent("CONSOLE_COMMAND", "BroadcastWithArguments"),
                    S(action) + " " + S(arguments));
}
OPALINE_EXPORT void Opaline_Console_HandleDeepLinkFromURL(const char* url) {
    opaline::NativeLog::Info("deep link: " + S(url));
    L().events.Emit(opaline::SystemEvent("CONSOLE_COMMAND", "DeepLinkFromURL"), S(url));
}
OPALINE_EXPORT char* Opaline_Localizations_GetLocalizedText(const char* key) {
    return OptionalOut(L().Text(S(key)));
}
OPALINE_EXPORT int32_t Opaline_Notifications_Initialize() {
    return L().InitializeNotifications();
}
OPALINE_EXPORT int32_t Opaline_Notifications_IsReady() {
    return L().NotificationsReady();
}
OPALINE_EXPORT void Opaline_Notifications_Disable() {
    L().DisableNotifications();
}
OPALINE_EXPORT void Opaline_Notifications_SetTag(const char* tag) {
    L().SetNotificationTag(S(tag));
}
OPALINE_EXPORT void Opaline_Profilers_StartTrace(const char* name) {
    L().analytics.StartTrace(S(name));
}
OPALINE_EXPORT void Opaline_Profilers_StopTrace(const char* name) {
    L().analytics.StopTrace(S(name));
}
OPALINE_EXPORT void Opaline_Profilers_IncrementTraceMetric(const char* trace, const char* metric,
                                                           int64_t by) {
    L().analytics.IncrementMetric(S(trace), S(metric), by);
}
OPALINE_EXPORT void Opaline_Profilers_SetTraceAttribute(const char* trace, const char* name,
                                                        const char* value) {
    L().analytics.SetAttribute(S(trace), S(name), S(value));
}
OPALINE_EXPORT char* Opaline_Profilers_GetTraceAttribute(const char* trace, const char* name) {
    return OptionalOut(L().analytics.Attribute(S(trace), S(name)));
}

// Platform.

OPALINE_EXPORT void Opaline_Platform_Log(const char* message) {
    opaline::NativeLog::Info(S(message));
}
OPALINE_EXPORT void Opaline_Platform_LogWarning(const char* message) {
    opaline::NativeLog::Warning(S(message));
}
OPALINE_EXPORT void Opaline_Platform_LogError(const char* message) {
    opaline::NativeLog::Error(S(message));
}
OPALINE_EXPORT void Opaline_Platform_StartConsentProcess(void (*completion)()) {
    L().consent.Start(Consent::kBoth, completion);
}
OPALINE_EXPORT int32_t Opaline_Platform_IsAppTrackingConsentSet() {
    return L().consent.IsSet(Consent::kTracking);
}
OPALINE_EXPORT int32_t Opaline_Platform_HasAppTrackingConsent() {
    return L().consent.Has(Consent::kTracking);
}
OPALINE_EXPORT void Opaline_Platform_ShowAppTrackingConsentDialog() {
    L().consent.Ask(Consent::kTracking);
}
OPALINE_EXPORT void Opaline_Platform_StartAppTrackingConsentProcess(void (*completion)()) {
    L().consent.Start(Consent::kTracking, completion);
}
OPALINE_EXPORT int32_t Opaline_Platform_InitializeSubjectToGDPRStatus() {
    return L().consent.InitializeGdprStatus();
}
OPALINE_EXPORT uint8_t Opaline_Platform_GetSubjectToGDPRStatus() {
    return L().consent.GdprStatus();
}
OPALINE_EXPORT int32_t Opaline_Platform_IsGDPRConsentSet() {
    return L().consent.IsSet(Consent::kPersonalData);
}
OPALINE_EXPORT int32_t Opaline_Platform_HasGDPRConsent() {
    return L().consent.Has(Consent::kPersonalData);
}
OPALINE_EXPORT void Opaline_Platform_ShowGDPRConsentDialog() {
    L().consent.Ask(Consent::kPersonalData);
}
OPALINE_EXPORT void Opaline_Platform_StartGDPRConsentProcess(void (*completion)()) {
    L().consent.Start(Consent::kPersonalData, completion);
}
OPALINE_EXPORT void Opaline_Platform_RegisterForNotifications() {
    // A desktop has no system prompt: registering is granted.
    L().events.Emit(opaline::SystemEvent("NOTIFICATIONS_AUTHORIZATION", "Granted"));
}
OPALINE_EXPORT void Opaline_Platform_SetOpalineWindowShouldAutoRotate(int32_t rotate) {
    L().windowAutoRotates = rotate != 0;
}
OPALINE_EXPORT void Opaline_Platform_SetOpalineWindowSupportedInterfaceOrientations(uint8_t mask) {
    L().windowOrientations = mask;
}

// Events.

OPALINE_EXPORT void Opaline_Events_AddListener(const char* event, intptr_t context,
                                               opaline::ContextCallback callback) {
    L().events.AddContextListener(S(event), context, callback, false);
}
OPALINE_EXPORT void Opaline_Events_AddOneTimeListenerWithContext(
    const char* event, intptr_t context, opaline::ContextCallback callback) {
    L().events.AddContextListener(S(event), context, callback, true);
}
OPALINE_EXPORT void Opaline_Events_RemoveListener(const char* event, intptr_t context,
                                                  opaline::ContextCallback callback) {
    L().events.RemoveContextListener(S(event), context, callback);
}
OPALINE_EXPORT void Opaline_Events_AddOneTimeListener(const char* event,
                                                      opaline::EmitCallback callback) {
    L().events.AddListener(S(event), callback, true);
}
OPALINE_EXPORT void Opaline_Events_SystemAddRemovableListener(const char* event,
                                                              opaline::RemovableCallback callback) {
    L().events.AddRemovableListener(S(event), callback);
}
OPALINE_EXPORT void Opaline_Events_Emit(const char* event) {
    L().events.Emit(S(event));
}
OPALINE_EXPORT void Opaline_Events_EmitWithData(const char* event, const char* data) {
    L().events.Emit(S(event), S(data));
}
OPALINE_EXPORT void Opaline_Events_EmitWithCallback(const char* event,
                                                    opaline::EmitCallback callback) {
    L().events.Emit(S(event), {}, callback);
}
OPALINE_EXPORT void Opaline_Events_EmitWithDataAndCallback(const char* event, const char* data,
                                                           opaline::EmitCallback callback) {
    L().events.Emit(S(event), S(data), callback);
}

// Debug overlay.

OPALINE_EXPORT void Opaline_Debug_Show() {
    L().overlay.Show();
}
OPALINE_EXPORT void Opaline_Debug_Hide() {
    L().overlay.Hide();
}
OPALINE_EXPORT void Opaline_Debug_AddDiagnostics(const char* path, const char* json) {
    L().overlay.AddDiagnostics(S(path), S(json));
}
OPALINE_EXPORT int32_t Opaline_Debug_IsEnabled() {
    return L().overlay.Enabled();
}
OPALINE_EXPORT char* Opaline_Debug_GetDebugKeywords() {
    return CopyOut(L().overlay.Keywords());
}
OPALINE_EXPORT void Opaline_Debug_ImGuiText(const char* label) {
    L().overlay.Text(S(label));
}
OPALINE_EXPORT int32_t Opaline_Debug_ImGuiButton(const char* label) {
    return L().overlay.Button(S(label));
}
OPALINE_EXPORT int32_t Opaline_Debug_ImGuiCollapsingHeader(const char* label) {
    return L().overlay.CollapsingHeader(S(label));
}
OPALINE_EXPORT int32_t Opaline_Debug_ImGuiCheckbox(const char* label, int32_t state) {
    return L().overlay.Checkbox(S(label), state != 0);
}

// HTTP cache and remote configuration.

OPALINE_EXPORT int32_t Opaline_HTTP_IsRemoteOpalineConfigCached() {
    return L().downloads.RemoteDocumentCached();
}
OPALINE_EXPORT char* Opaline_HTTP_GetCachedRemoteOpalineConfig() {
    return OptionalOut(L().downloads.CachedRemoteDocument());
}
OPALINE_EXPORT int32_t Opaline_HTTP_LoadCachedRemoteOpalineConfig() {
    return L().downloads.LoadCachedRemoteDocument();
}
OPALINE_EXPORT void Opaline_HTTP_DownloadAndCacheRemoteOpalineConfig() {
    L().downloads.DownloadRemoteDocument();
}
OPALINE_EXPORT int32_t Opaline_HTTP_DownloadHTTPFile(const char* name, const char* url,
                                                     int32_t persistence) {
    return L().downloads.DownloadFile(S(name), S(url), persistence);
}
OPALINE_EXPORT int32_t Opaline_HTTP_GetHTTPFileData(const char* name, void** data, int32_t* size) {
    return L().downloads.FileData(S(name), data, size);
}
OPALINE_EXPORT void Opaline_RemoteConfigs_Initialize() {
    L().downloads.InitializeRemote();
}
OPALINE_EXPORT int32_t Opaline_RemoteConfigs_IsReady() {
    return L().downloads.RemoteReady();
}
OPALINE_EXPORT void Opaline_RemoteConfigs_Disable() {
    L().downloads.DisableRemote();
}
OPALINE_EXPORT void Opaline_RemoteConfigs_DownloadAndCacheRemoteConfig() {
    L().downloads.DownloadRemote(false);
}
OPALINE_EXPORT void Opaline_RemoteConfigs_ApplyCachedRemoteConfig() {
    L().downloads.ApplyRemote();
}
OPALINE_EXPORT void Opaline_RemoteConfigs_DownloadAndApplyRemoteConfig() {
    L().downloads.DownloadRemote(true);
}
OPALINE_EXPORT int32_t Opaline_RemoteConfigs_GetBooleanValue(const char* key) {
    auto v = L().downloads.RemoteValue(S(key));
    return v.is_boolean() && v.get<bool>();
}
OPALINE_EXPORT int64_t Opaline_RemoteConfigs_GetLongValue(const char* key) {
    auto v = L().downloads.RemoteValue(S(key));
    return v.is_number() ? v.get<int64_t>() : 0;
}
OPALINE_EXPORT double Opaline_RemoteConfigs_GetDoubleValue(const char* key) {
    auto v = L().downloads.RemoteValue(S(key));
    return v.is_number() ? v.get<double>() : 0.0;
}
OPALINE_EXPORT char* Opaline_RemoteConfigs_GetStringValue(const char* key) {
    auto v = L().downloads.RemoteValue(S(key));
    return v.is_string() ? CopyOut(v.get<std::string>()) : nullptr;
}
