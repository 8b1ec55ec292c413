/*
 * Defines the names of the library's events and metrics from two macro lists, so that each name is
 * written once. Every entry is a group and a tail; OPALINE_NAME_FIELD joins them into a field's
 * identifier and passes the same two words as text to OpalineSystemName, which builds the string.
 * The two structs expand the lists with that macro, which is then undefined, while the lists stay
 * available to files that include this one. The strings are made at run time during static
 * initialisation, so they cannot serve as case labels or other compile-time constants.
 */
#pragma once
/// The names of the library's own events and metric keys. A field `<GROUP>_<Tail>` holds
/// "sys_<group>_<tail>", the tail's words joined by hyphens: `ADS_INTERSTITIAL_LoadFailed` is
/// "sys_ads_interstitial_load-failed".

#include <string>

#include "services/sdk/OpalineSdk.h"

/// "sys_" + the group in lower case + "_" + the tail with a hyphen wherever a lower-case letter
/// meets the capital that follows it, all in lower case.
std::string OpalineSystemName(const char* group, const char* tail);

// clang-format off
#define OPALINE_SYSTEM_EVENTS(X) \
    X(PLATFORM_APPLICATION, StartedFromLaunch) X(PLATFORM_APPLICATION, StartedFromBackground) \
    X(PLATFORM_APPLICATION, WillGainFocus) X(PLATFORM_APPLICATION, GainedFocus) \
    X(PLATFORM_APPLICATION, WillLoseFocus) X(PLATFORM_APPLICATION, LostFocus) \
    X(PLATFORM_APPLICATION, WillStop) X(PLATFORM_APPLICATION, SessionStarted) \
    X(PLATFORM_WINDOW, Created) X(PLATFORM_WINDOW, WillShow) X(PLATFORM_WINDOW, Shown) \
    X(PLATFORM_WINDOW, WillHide) X(PLATFORM_WINDOW, Hidden) X(PLATFORM_WINDOW, Destroyed) \
    X(PLATFORM_DEVICE, OrientationWillChange) X(PLATFORM_DEVICE, OrientationChanged) \
    X(PLATFORM_URL, Opened) X(PLATFORM_URL, OpenFailed) \
    X(PLATFORM_MESSAGE_DIALOG, Shown) X(PLATFORM_MESSAGE_DIALOG, Hidden) \
    X(PLATFORM_APP_TRACKING_AUTHORIZATION, Completed) \
    X(PLATFORM_TOS_PP, ConsentGiven) \
    X(PLATFORM_GDPR, StatusInitialized) X(PLATFORM_GDPR, ConsentGiven) \
    X(PLATFORM_GDPR, ConsentRevoked) \
    X(PLATFORM_FILE, MoveDialogSuccessful) X(PLATFORM_FILE, MoveDialogFailed) \
    X(PLATFORM_FILE, MoveDialogCancelled) \
    X(ADS_AD_MEDIATOR_SDK, Initializing) X(ADS_AD_MEDIATOR_SDK, Initialized) \
    X(ADS_AD_MEDIATOR_SDK, InitializeFailed) \
    X(ADS_AD, ImpressionTracked) \
    X(ADS_BANNER, Loading) X(ADS_BANNER, Loaded) X(ADS_BANNER, LoadFailed) X(ADS_BANNER, Shown) \
    X(ADS_BANNER, Hidden) X(ADS_BANNER, ModalShown) X(ADS_BANNER, ModalHidden) \
    X(ADS_BANNER, ModalClicked) X(ADS_BANNER, RemoveAds) X(ADS_BANNER, HouseBanner) \
    X(ADS_INTERSTITIAL, Loading) X(ADS_INTERSTITIAL, Loaded) X(ADS_INTERSTITIAL, LoadFailed) \
    X(ADS_INTERSTITIAL, WillShow) X(ADS_INTERSTITIAL, Shown) X(ADS_INTERSTITIAL, Hidden) \
    X(ADS_INTERSTITIAL, Clicked) X(ADS_INTERSTITIAL, Expired) \
    X(ADS_REWARDED_VIDEO, Loading) X(ADS_REWARDED_VIDEO, Loaded) \
    X(ADS_REWARDED_VIDEO, LoadFailed) X(ADS_REWARDED_VIDEO, WillShow) \
    X(ADS_REWARDED_VIDEO, Shown) X(ADS_REWARDED_VIDEO, Hidden) X(ADS_REWARDED_VIDEO, Clicked) \
    X(ADS_REWARDED_VIDEO, Rewarded) X(ADS_REWARDED_VIDEO, NotRewarded) \
    X(ADS_REWARDED_VIDEO, Expired) \
    X(DEBUG, RenderDebug) X(DEBUG, KeywordsUpdated) \
    X(CONSOLE_COMMAND, DeepLinkFromApplication) X(CONSOLE_COMMAND, BroadcastWithArguments) \
    X(CONSOLE_COMMAND, DeepLinkFromURL) \
    X(ANALYTICS, Initialized) X(ANALYTICS, InitializeFailed) \
    X(NOTIFICATIONS, Initialized) X(NOTIFICATIONS, SettingsChanged) \
    X(NOTIFICATIONS_AUTHORIZATION, Granted) X(NOTIFICATIONS_AUTHORIZATION, NotGranted) \
    X(NOTIFICATIONS_MESSAGE, Received) X(NOTIFICATIONS_MESSAGE, Clicked) \
    X(REMOTE_CONFIGS, Initialized) X(REMOTE_CONFIGS, Downloaded) \
    X(REMOTE_CONFIGS, DownloadFailed) X(REMOTE_CONFIGS, Applied) X(REMOTE_CONFIGS, ApplyFailed) \
    X(HTTP_FILE_DOWNLOAD, Complete) X(HTTP_FILE_DOWNLOAD, LoadedFromCache) \
    X(HTTP_FILE_DOWNLOAD, Error) X(HTTP_FILE_DOWNLOAD, Cancelled) \
    X(STORES, Initialized) X(STORES, InitializeFailed) \
    X(STORES_PRODUCT, Fetched) X(STORES_PRODUCT, FetchFailed) \
    X(STORES_PURCHASE, Started) X(STORES_PURCHASE, Deferred) X(STORES_PURCHASE, Successful) \
    X(STORES_PURCHASE, Cancelled) X(STORES_PURCHASE, Failed) X(STORES_PURCHASE, Restored) \
    X(STORES_PURCHASE, Completed) X(STORES_PURCHASE, CompleteFailed)

// Entries work as in the event list: (SESSION, ResumeCount) becomes SESSION_ResumeCount with the
// text "sys_session_resume-count". Every line but the last needs its trailing backslash, or the
// list ends early.
#define OPALINE_SYSTEM_METRICS(X) \
    X(APPLICATION, FirstLaunchTimestamp) X(APPLICATION, LaunchCount) X(APPLICATION, ResumeCount) \
    X(SESSION, LaunchTimestamp) X(SESSION, ResumeTimestamp) X(SESSION, ResumeCount) \
    X(ADS, SessionImpressionCount) \
    X(ADS_INTERSTITIAL, ShownTimestamp) X(ADS_INTERSTITIAL, ShownCount)
// clang-format on

#define OPALINE_NAME_FIELD(group, tail) \
    static inline const std::string group##_##tail = OpalineSystemName(#group, #tail);

// Defined outside OpalineSdk, so that class must already have declared it, which is why its header
// is included above.
struct OpalineSdk::SystemEvents {
    // A run of capitals in a tail stays one word: (CONSOLE_COMMAND, DeepLinkFromURL) gives
    // "sys_console_command_deep-link-from-url". The macro uses its arguments only with # and ##,
    // which keeps them from being expanded, so a build that defines DEBUG still gets
    // DEBUG_RenderDebug.
    OPALINE_SYSTEM_EVENTS(OPALINE_NAME_FIELD)
};

// A separate struct, so a metric may share a field name with an event; within one struct a
// repeated pair does not compile.
struct OpalineSdk::SystemMetrics {
    OPALINE_SYSTEM_METRICS(OPALINE_NAME_FIELD)
};

#undef OPALINE_NAME_FIELD
