// The module members: each names its entry point, its call shape and its fallback (the
// editor's answer, also given when the library is missing).

#include "engine/platform/Log.h"
#include "services/sdk/OpalineEvents.h"
#include "services/sdk/OpalineNative.h"
#include "services/sdk/OpalineSdk.h"

using namespace opaline_native;
using Text = OpalineSdk::Text;
using TextList = OpalineSdk::TextList;
using ResultCallback = OpalineSdk::ResultCallback;

// Ads.

void OpalineSdk::Ads::Initialize(ResultCallback callback) {
    // HasInitialized is static state shared with Initialize_Unsafe. This test runs in the caller,
    // but the lambda below is what sets the flag, so the flag may still be false when Initialize
    // returns. The value handed to the callback is the one to act on.
    if (HasInitialized) return;
    // The callback is moved into the lambda, which then owns it, because the parameter itself is
    // gone once Initialize returns.
    RunOnUIThread([callback = std::move(callback)] {
        // In the editor the library is not asked and the flag keeps its value. If the library
        // refuses or is missing, Query gives false, the flag stays false and a later Initialize
        // tries again.
        if (!EditorMode()) HasInitialized = Query<"Opaline_Ads_Initialize">(false);
        // A caller may pass an empty callback, so it is tested before use. It runs after the
        // assignment above and so sees the new value of the flag.
        if (callback) callback(HasInitialized);
    });
}
// Asks the same entry point as Initialize, but without RunOnUIThread, and returns the outcome
// directly. After one success the flag short-circuits the test and the library is not called
// again; after a failure the next call asks once more. In the editor it only reports the flag.
bool OpalineSdk::Ads::Initialize_Unsafe() {
    if (!HasInitialized && !EditorMode()) HasInitialized = Query<"Opaline_Ads_Initialize">(false);
    return HasInitialized;
}
// Asks the library on every call instead of reading HasInitialized, so the two can differ: the
// flag remembers that an initialise call succeeded, while this gives the library's present answer.
bool OpalineSdk::Ads::IsReady() {
    return Query<"Opaline_Ads_IsReady">(false);
}
void OpalineSdk::Ads::Disable() {
    Posted<"Opaline_Ads_Disable">();
}
// Query takes the fallback first and the entry point's own arguments after it, so here false is
// the fallback and name is the argument. A false result therefore has two readings: the library
// said no, or there was no library to ask.
bool OpalineSdk::Ads::HasAdModule(const std::string& name) {
    return Query<"Opaline_Ads_HasAdModule">(false, name);
}
bool OpalineSdk::Ads::IsAdModuleActive(const std::string& name) {
    return Query<"Opaline_Ads_IsAdModuleActive">(false, name);
}
void OpalineSdk::Ads::SetActiveAdModules(const TextList& names) {
    Direct<"Opaline_Ads_SetActiveAdModules">(names);
}

// The banner commands return nothing and take no callback, so a caller that needs to know the
// outcome has to ask separately, for example with IsBannerShown.
void OpalineSdk::Ads::LoadBanner(const std::string& unit) {
    Posted<"Opaline_Ads_LoadBanner">(unit);
}
void OpalineSdk::Ads::ReloadBanner(const std::string& unit) {
    Posted<"Opaline_Ads_ReloadBanner">(unit);
}
void OpalineSdk::Ads::ShowBanner(const std::string& unit) {
    Posted<"Opaline_Ads_ShowBanner">(unit);
}
void OpalineSdk::Ads::HideBanner(const std::string& unit) {
    Posted<"Opaline_Ads_HideBanner">(unit);
}
void OpalineSdk::Ads::EnableBannerAutoPosition(const std::string& unit) {
    Posted<"Opaline_Ads_EnableBannerAutoPosition">(unit);
}
void OpalineSdk::Ads::DisableBannerAutoPosition(const std::string& unit) {
    Posted<"Opaline_Ads_DisableBannerAutoPosition">(unit);
}
// The plural forms take a list of groups and have entry points of their own. They are not loops
// over the single-unit methods, so a change made in LoadBanner does not reach LoadBanners.
void OpalineSdk::Ads::LoadBanners(const TextList& groups) {
    Posted<"Opaline_Ads_LoadBanners">(groups);
}
void OpalineSdk::Ads::ShowBanners(const TextList& groups) {
    Posted<"Opaline_Ads_ShowBanners">(groups);
}
void OpalineSdk::Ads::HideBanners(const TextList& groups) {
    Posted<"Opaline_Ads_HideBanners">(groups);
}
void OpalineSdk::Ads::EnableBannersAutoPosition(const TextList& groups) {
    Posted<"Opaline_Ads_EnableBannersAutoPosition">(groups);
}
void OpalineSdk::Ads::DisableBannersAutoPosition(const TextList& groups) {
    Posted<"Opaline_Ads_DisableBannersAutoPosition">(groups);
}
bool OpalineSdk::Ads::IsBannerAutoPositionEnabled(const std::string& unit) {
    return Query<"Opaline_Ads_IsBannerAutoPositionEnabled">(false, unit);
}
bool OpalineSdk::Ads::IsBannerShown(const std::string& unit) {
    return Query<"Opaline_Ads_IsBannerShown">(false, unit);
}
bool OpalineSdk::Ads::AreBannersAutoPositionEnabled(const TextList& groups) {
    return Query<"Opaline_Ads_AreBannersAutoPositionEnabled">(false, groups);
}
bool OpalineSdk::Ads::AreBannersShown(const TextList& groups) {
    return Query<"Opaline_Ads_AreBannersShown">(false, groups);
}

void OpalineSdk::Ads::LoadInterstitial(const std::string& unit) {
    Posted<"Opaline_Ads_LoadInterstitial">(unit);
}
void OpalineSdk::Ads::ReloadInterstitial(const std::string& unit) {
    Posted<"Opaline_Ads_ReloadInterstitial">(unit);
}
void OpalineSdk::Ads::LoadInterstitials(const TextList& groups) {
    Posted<"Opaline_Ads_LoadInterstitials">(groups);
}
// PostedWithResult takes the callback in the first place, where Query takes its fallback, and the
// entry point's arguments follow. The callback is a by-value parameter with no further use here,
// so it is moved on instead of copied.
void OpalineSdk::Ads::ShowInterstitial(const std::string& unit, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_ShowInterstitial">(std::move(callback), unit);
}
void OpalineSdk::Ads::IsInterstitialLoaded(const std::string& unit, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_IsInterstitialLoaded">(std::move(callback), unit);
}
void OpalineSdk::Ads::ShowInterstitials(const TextList& groups, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_ShowInterstitials">(std::move(callback), groups);
}
void OpalineSdk::Ads::AreInterstitialsLoaded(const TextList& groups, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_AreInterstitialsLoaded">(std::move(callback), groups);
}
// Shares its entry point with IsInterstitialLoaded and differs in how the answer travels: as the
// return value here, through the callback there. A change to the entry point's name or arguments
// has to be made in both.
bool OpalineSdk::Ads::IsInterstitialLoaded_Unsafe(const std::string& unit) {
    return Query<"Opaline_Ads_IsInterstitialLoaded">(false, unit);
}
bool OpalineSdk::Ads::AreInterstitialsLoaded_Unsafe(const TextList& groups) {
    return Query<"Opaline_Ads_AreInterstitialsLoaded">(false, groups);
}

// Unlike LoadInterstitial, the rewarded video loads report a result, so they take a callback and
// have an _Unsafe twin that returns the bool directly.
void OpalineSdk::Ads::LoadRewardedVideo(const std::string& unit, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_LoadRewardedVideo">(std::move(callback), unit);
}
void OpalineSdk::Ads::ReloadRewardedVideo(const std::string& unit, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_ReloadRewardedVideo">(std::move(callback), unit);
}
void OpalineSdk::Ads::ShowRewardedVideo(const std::string& unit, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_ShowRewardedVideo">(std::move(callback), unit);
}
void OpalineSdk::Ads::IsRewardedVideoLoaded(const std::string& unit, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_IsRewardedVideoLoaded">(std::move(callback), unit);
}
void OpalineSdk::Ads::LoadRewardedVideos(const TextList& groups, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_LoadRewardedVideos">(std::move(callback), groups);
}
void OpalineSdk::Ads::AreRewardedVideosLoaded(const TextList& groups, ResultCallback callback) {
    PostedWithResult<"Opaline_Ads_AreRewardedVideosLoaded">(std::move(callback), groups);
}
void OpalineSdk::Ads::ShowRewardedVideos(const TextList& groups, ResultCallback callback) {
    // The editor branch stands in for the library by emitting the reward event, whose text is
    // "sys_ads_rewarded_video_rewarded". The return keeps the editor from going on to the native
    // call below.
    if (EditorMode()) {
        Events::Emit(SystemEvents::ADS_REWARDED_VIDEO_Rewarded);
        return;
    }
    PostedWithResult<"Opaline_Ads_ShowRewardedVideos">(std::move(callback), groups);
}
bool OpalineSdk::Ads::LoadRewardedVideo_Unsafe(const std::string& unit) {
    return Query<"Opaline_Ads_LoadRewardedVideo">(false, unit);
}
bool OpalineSdk::Ads::ReloadRewardedVideo_Unsafe(const std::string& unit) {
    return Query<"Opaline_Ads_ReloadRewardedVideo">(false, unit);
}
bool OpalineSdk::Ads::ShowRewardedVideo_Unsafe(const std::string& unit) {
    return Query<"Opaline_Ads_ShowRewardedVideo">(false, unit);
}
bool OpalineSdk::Ads::IsRewardedVideoLoaded_Unsafe(const std::string& unit) {
    return Query<"Opaline_Ads_IsRewardedVideoLoaded">(false, unit);
}
bool OpalineSdk::Ads::LoadRewardedVideos_Unsafe(const TextList& groups) {
    return Query<"Opaline_Ads_LoadRewardedVideos">(false, groups);
}
// An overload of the single-unit method above, chosen by the argument type. Its own name is
// singular, but the entry point is the plural ShowRewardedVideos, the same one the callback form
// for groups uses.
bool OpalineSdk::Ads::ShowRewardedVideo_Unsafe(const TextList& groups) {
    return Query<"Opaline_Ads_ShowRewardedVideos">(false, groups);
}
bool OpalineSdk::Ads::AreRewardedVideosLoaded_Unsafe(const TextList& groups) {
    return Query<"Opaline_Ads_AreRewardedVideosLoaded">(false, groups);
}

// Analytics, console, localisations, notifications, profilers.

void OpalineSdk::Analytics::Initialize() {
    Direct<"Opaline_Analytics_Initialize">();
}
void OpalineSdk::Analytics::SetUserId(const std::string& id) {
    Direct<"Opaline_Analytics_SetUserId">(id);
}
void OpalineSdk::Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    Direct<"Opaline_Analytics_SetUserProperty">(name, value);
}
// The parameters travel as one string that is passed on as it stands; nothing here parses it or
// checks its format.
void OpalineSdk::Analytics::LogEvent(const std::string& event, const std::string& parameters) {
    Direct<"Opaline_Analytics_LogEvent">(event, parameters);
}
void OpalineSdk::Console::HandleBroadcastWithArguments(const std::string& action,
                                                       const std::string& arguments) {
    Direct<"Opaline_Console_HandleBroadcastWithArguments">(action, arguments);
}
void OpalineSdk::Console::HandleDeepLinkFromURL(const std::string& url) {
    Direct<"Opaline_Console_HandleDeepLinkFromURL">(url);
}
// The fallback is built from the key on each call, even when the library then answers. For the key
// "menu_play" the editor shows "Not Implemented In Editor:menu_play", which makes it visible on
// screen which key a label asked for.
Text OpalineSdk::Localizations::GetLocalizedText(const std::string& key) {
    return Query<"Opaline_Localizations_GetLocalizedText">(Text("Not Implemented In Editor:" + key),
                                                           key);
}
// Keeps no flag of its own, unlike Ads::Initialize, so every call goes through Query again and the
// answer comes straight back.
bool OpalineSdk::Notifications::Initialize() {
    return Query<"Opaline_Notifications_Initialize">(false);
}
bool OpalineSdk::Notifications::IsReady() {
    return Query<"Opaline_Notifications_IsReady">(false);
}
void OpalineSdk::Notifications::Disable() {
    Direct<"Opaline_Notifications_Disable">();
}
void OpalineSdk::Notifications::SetTag(const std::string& tag) {
    Direct<"Opaline_Notifications_SetTag">(tag);
}
// Starting a trace returns no handle. The trace is known by its name alone, so StopTrace and the
// metric and attribute calls must be given exactly the same string.
void OpalineSdk::Profilers::StartTrace(const std::string& trace) {
    Direct<"Opaline_Profilers_StartTrace">(trace);
}
void OpalineSdk::Profilers::StopTrace(const std::string& trace) {
    Direct<"Opaline_Profilers_StopTrace">(trace);
}
// The increment goes on at its full 64 bits with its sign; no range or sign check is made here.
void OpalineSdk::Profilers::IncrementTraceMetric(const std::string& trace,
                                                 const std::string& metric, int64_t increment) {
    Direct<"Opaline_Profilers_IncrementTraceMetric">(trace, metric, increment);
}
void OpalineSdk::Profilers::SetTraceAttribute(const std::string& trace,
                                              const std::string& attribute,
                                              const std::string& value) {
    Direct<"Opaline_Profilers_SetTraceAttribute">(trace, attribute, value);
}
// An empty text is both the fallback and a possible attribute value, so the result alone does not
// tell the two apart.
Text OpalineSdk::Profilers::GetTraceAttribute(const std::string& trace,
                                              const std::string& attribute) {
    return Query<"Opaline_Profilers_GetTraceAttribute">(Text(""), trace, attribute);
}

// Platform.

void OpalineSdk::Platform::Log(const std::string& message) {
    Direct<"Opaline_Platform_Log">(message);
}
void OpalineSdk::Platform::LogWarning(const std::string& message) {
    Direct<"Opaline_Platform_LogWarning">(message);
}
void OpalineSdk::Platform::LogError(const std::string& message) {
    Direct<"Opaline_Platform_LogError">(message);
}
// The delegate is handed to the library as it is. Nothing in this method calls completion itself,
// and Direct is given no fallback answer, unlike the consent queries below.
void OpalineSdk::Platform::StartConsentProcess(OnConsentDelegate completion) {
    Direct<"Opaline_Platform_StartConsentProcess">(completion);
}
// This and HasAppTrackingConsent both fall back to false, so in the editor consent reads as
// neither set nor given.
bool OpalineSdk::Platform::IsAppTrackingConsentSet() {
    return Query<"Opaline_Platform_IsAppTrackingConsentSet">(false);
}
bool OpalineSdk::Platform::HasAppTrackingConsent() {
    return Query<"Opaline_Platform_HasAppTrackingConsent">(false);
}
void OpalineSdk::Platform::ShowAppTrackingConsentDialog() {
    Direct<"Opaline_Platform_ShowAppTrackingConsentDialog">();
}
void OpalineSdk::Platform::StartAppTrackingConsentProcess(OnConsentDelegate completion) {
    Direct<"Opaline_Platform_StartAppTrackingConsentProcess">(completion);
}
bool OpalineSdk::Platform::InitializeSubjectToGDPRStatus() {
    return Query<"Opaline_Platform_InitializeSubjectToGDPRStatus">(false);
}
// The library answers with a byte that is cast to the enum without a range check, so the
// enumerators must keep the library's numbering and a number with no enumerator would pass through
// unchanged. The fallback 0 becomes whichever enumerator has the value 0.
OpalineSdk::Platform::SubjectToGDPRStatus OpalineSdk::Platform::GetSubjectToGDPRStatus() {
    return static_cast<SubjectToGDPRStatus>(
        Query<"Opaline_Platform_GetSubjectToGDPRStatus">(uint8_t{0}));
}
bool OpalineSdk::Platform::IsGDPRConsentSet() {
    return Query<"Opaline_Platform_IsGDPRConsentSet">(false);
}
bool OpalineSdk::Platform::HasGDPRConsent() {
    return Query<"Opaline_Platform_HasGDPRConsent">(false);
}
void OpalineSdk::Platform::ShowGDPRConsentDialog() {
    Direct<"Opaline_Platform_ShowGDPRConsentDialog">();
}
void OpalineSdk::Platform::StartGDPRConsentProcess(OnConsentDelegate completion) {
    Direct<"Opaline_Platform_StartGDPRConsentProcess">(completion);
}
void OpalineSdk::Platform::RegisterForNotifications() {
    Direct<"Opaline_Platform_RegisterForNotifications">();
}
void OpalineSdk::Platform::SetOpalineWindowShouldAutoRotate(bool rotate) {
    Direct<"Opaline_Platform_SetOpalineWindowShouldAutoRotate">(rotate);
}
// The mask is one byte wide. A wider value is cut to its low eight bits on the way in, so 256
// would arrive as 0.
void OpalineSdk::Platform::SetOpalineWindowSupportedInterfaceOrientations(uint8_t mask) {
    Direct<"Opaline_Platform_SetOpalineWindowSupportedInterfaceOrientations">(mask);
}

// Events.

namespace {

// Shared by both listener kinds. It makes a record for the event and listener, turns it into an
// integer handle and gives the library that handle with one static callback, so the handle is what
// leads a delivery back to its record. It makes no duplicate check of its own. The entry point's
// name is a template argument, fixed at compile time.
template <EntryName Name>
void Register(const std::string& event, const OpalineListener& listener, bool always) {
    // Leaves before a record or handle exists, which matches RemoveListener returning early in the
    // editor: there is nothing to undo.
    if (OpalineSdk::EditorMode()) return;
    auto record = OpalineEvent::CreateEvent(event, listener);
    intptr_t handle = OpalineEvents::TakeHandle(record);  // the registration's reference
    // Set before the native call, because once the library holds the handle a delivery may read
    // the record. A one-time record keeps the behaviour CreateEvent gave it.
    if (always) record->Behaviour = OpalineEvent::eBehaviour::always;
    Direct<Name>(event, handle, &OpalineEvents::StaticEmitWithContextCallback);
}

}  // namespace

// SetUp comes first so that it has run before the library is given a callback to deliver through.
// The final true marks the record as one that outlives its first delivery.
void OpalineSdk::Events::AddListener(const std::string& event, const OpalineListener& listener) {
    SetUp();
    Register<"Opaline_Events_AddListener">(event, listener, true);
}
void OpalineSdk::Events::AddOneTimeListenerWithContext(const std::string& event,
                                                       const OpalineListener& listener) {
    SetUp();
    Register<"Opaline_Events_AddOneTimeListenerWithContext">(event, listener, false);
}
void OpalineSdk::Events::RemoveListener(const std::string& event, const OpalineListener& listener) {
    if (EditorMode()) return;
    // A pair that was never registered, or is already removed, gives no record, and the call ends
    // without touching the library. One call deals with one record.
    auto record = OpalineEvents::FindOpalineEvent(event, listener);
    if (!record) return;
    // Takes a second reference for the length of this call. For a lasting listener the count runs:
    // one from Register, two here, one after the release below, none after the queued release.
    // Both releases use this one value, so the code relies on TakeHandle giving the same handle
    // for the same record.
    intptr_t handle = OpalineEvents::TakeHandle(record);
    // The library is told first, while the record is still listed and referenced, since a delivery
    // could still arrive until this call returns.
    Direct<"Opaline_Events_RemoveListener">(event, handle,
                                            &OpalineEvents::StaticEmitWithContextCallback);
    OpalineEvents::RemoveOpalineEvent(record);
    // Gives back only the reference taken in this method, not the one Register took.
    OpalineEvents::ReleaseHandle(handle);
    // The registration's own reference goes back once the deliveries already queued for this
    // record have run; the library sends none after its removal has returned.
    if (record->Behaviour == OpalineEvent::eBehaviour::always)
        OpalineEvents::RunOnMainThread([handle] { OpalineEvents::ReleaseHandle(handle); });
}
// Passes a bare delegate and makes no OpalineEvent record, so this registration has no handle and
// RemoveListener has nothing to find for it.
void OpalineSdk::Events::AddOneTimeListener(const std::string& event, OnEmitDelegate callback) {
    Direct<"Opaline_Events_AddOneTimeListener">(event, callback);
}
void OpalineSdk::Events::SystemAddRemovableListener(const std::string& event,
                                                    BoolOnEmitDelegate callback) {
    Direct<"Opaline_Events_SystemAddRemovableListener">(event, callback);
}
// Each of the four overloads has an entry point with its own name, so adding or changing a
// parameter here means choosing the matching entry point too.
void OpalineSdk::Events::Emit(const std::string& event) {
    Posted<"Opaline_Events_Emit">(event);
}
void OpalineSdk::Events::Emit(const std::string& event, const std::string& data) {
    Posted<"Opaline_Events_EmitWithData">(event, data);
}
void OpalineSdk::Events::Emit(const std::string& event, OnEmitDelegate callback) {
    Posted<"Opaline_Events_EmitWithCallback">(event, callback);
}
void OpalineSdk::Events::Emit(const std::string& event, const std::string& data,
                              OnEmitDelegate callback) {
    Posted<"Opaline_Events_EmitWithDataAndCallback">(event, data, callback);
}

// Debug overlay.

void OpalineSdk::Debug::Show() {
    Posted<"Opaline_Debug_Show">();
}
void OpalineSdk::Debug::Hide() {
    Posted<"Opaline_Debug_Hide">();
}
void OpalineSdk::Debug::AddDiagnostics(const std::string& path, const std::string& json) {
    Direct<"Opaline_Debug_AddDiagnostics">(path, json);
}
bool OpalineSdk::Debug::IsEnabled() {
    return Query<"Opaline_Debug_IsEnabled">(false);
}
Text OpalineSdk::Debug::GetDebugKeywords() {
    return Query<"Opaline_Debug_GetDebugKeywords">(Text(""));
}
void OpalineSdk::Debug::ImGuiText(const std::string& label) {
    Direct<"Opaline_Debug_ImGuiText">(label);
}
// ImGui works in immediate mode: a widget exists only in the frame whose code asks for it. These
// calls must be repeated every frame, and the button's result belongs to that one call.
bool OpalineSdk::Debug::ImGuiButton(const std::string& label) {
    return Query<"Opaline_Debug_ImGuiButton">(false, label);
}
bool OpalineSdk::Debug::ImGuiCollapsingHeader(const std::string& label) {
    return Query<"Opaline_Debug_ImGuiCollapsingHeader">(false, label);
}
// The state goes in by value, so the caller's variable is never changed; the returned bool is the
// only thing that comes back.
bool OpalineSdk::Debug::ImGuiCheckbox(const std::string& label, bool state) {
    return Query<"Opaline_Debug_ImGuiCheckbox">(false, label, state);
}

// HTTP cache and remote configuration.

bool OpalineSdk::HTTP::IsRemoteOpalineConfigCached() {
    return Query<"Opaline_HTTP_IsRemoteOpalineConfigCached">(false);
}
Text OpalineSdk::HTTP::GetCachedRemoteOpalineConfig() {
    return Query<"Opaline_HTTP_GetCachedRemoteOpalineConfig">(Text(""));
}
bool OpalineSdk::HTTP::LoadCachedRemoteOpalineConfig() {
    return Query<"Opaline_HTTP_LoadCachedRemoteOpalineConfig">(false);
}
void OpalineSdk::HTTP::DownloadAndCacheRemoteOpalineConfig() {
    Direct<"Opaline_HTTP_DownloadAndCacheRemoteOpalineConfig">();
}
bool OpalineSdk::HTTP::DownloadHTTPFile(const std::string& name, const std::string& url,
                                        HTTPFilePersistence persistence) {
    // The enum crosses as a 32-bit integer, so the numbers behind HTTPFilePersistence are part of
    // the agreement with the library and must not be reordered freely.
    return Query<"Opaline_HTTP_DownloadHTTPFile">(false, name, url,
                                                  static_cast<int32_t>(persistence));
}
// The two pointers go straight through and this method writes neither target, so on a false result
// they may hold whatever the caller put there. The entry point spells HTTP in capitals where the
// method has Http.
bool OpalineSdk::HTTP::GetHttpFileData(const std::string& name, void** data, int32_t* sizes) {
    return Query<"Opaline_HTTP_GetHTTPFileData">(false, name, data, sizes);
}
void OpalineSdk::RemoteConfigs::Initialize() {
    Direct<"Opaline_RemoteConfigs_Initialize">();
}
bool OpalineSdk::RemoteConfigs::IsReady() {
    return Query<"Opaline_RemoteConfigs_IsReady">(false);
}
void OpalineSdk::RemoteConfigs::Disable() {
    Posted<"Opaline_RemoteConfigs_Disable">();
}
void OpalineSdk::RemoteConfigs::DownloadAndCacheRemoteConfig() {
    Posted<"Opaline_RemoteConfigs_DownloadAndCacheRemoteConfig">();
}
void OpalineSdk::RemoteConfigs::ApplyCachedRemoteConfig() {
    Posted<"Opaline_RemoteConfigs_ApplyCachedRemoteConfig">();
}
void OpalineSdk::RemoteConfigs::DownloadAndApplyRemoteConfig() {
    Posted<"Opaline_RemoteConfigs_DownloadAndApplyRemoteConfig">();
}
bool OpalineSdk::RemoteConfigs::GetBooleanValue(const std::string& key) {
    return Query<"Opaline_RemoteConfigs_GetBooleanValue">(false, key);
}
// The fallback is written int64_t{0} because a plain 0 would be an int. A result of 0 may be a
// real value or the fallback; IsReady helps to tell which.
int64_t OpalineSdk::RemoteConfigs::GetLongValue(const std::string& key) {
    return Query<"Opaline_RemoteConfigs_GetLongValue">(int64_t{0}, key);
}
double OpalineSdk::RemoteConfigs::GetDoubleValue(const std::string& key) {
    return Query<"Opaline_RemoteConfigs_GetDoubleValue">(0.0, key);
}
// This fallback is a visible text, not an empty one as in GetDebugKeywords, so a test for an empty
// result does not detect the editor.
Text OpalineSdk::RemoteConfigs::GetStringValue(const std::string& key) {
    return Query<"Opaline_RemoteConfigs_GetStringValue">(Text("NOT IMPLEMENTED"), key);
}
