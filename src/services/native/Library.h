#pragma once
/// The library as one object: its two threads (callbacks, downloads), its events, configuration,
/// screen and the services built on them. The exported entry points all forward to it.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "services/native/Ads.h"
#include "services/native/Analytics.h"
#include "services/native/Config.h"
#include "services/native/Consent.h"
#include "services/native/DebugOverlay.h"
#include "services/native/Downloads.h"
#include "services/native/EventHub.h"
#include "services/native/Screen.h"
#include "services/native/Worker.h"

namespace opaline {

/// "sys_<group>_<tail>": the group in lower case, the tail's words joined by hyphens.
std::string SystemEvent(const char* group, const char* tail);
/// A copy of `text` in the process-wide allocator, which the caller frees.
char* CopyOut(const std::string& text);

class Library {
public:
    static Library& Get();
    ~Library() { Shutdown(); }

    bool LoadConfig(const char* text);
    void SetDataFolder(const std::string& folder);
    std::string DataFolder() const;
    void SetLanguage(const std::string& code);
    std::string Language() const;
    std::optional<std::string> Text(const std::string& key) const;
    /// The localised text of `key`, or `fallback` when the configuration has none.
    std::string TextOr(const std::string& key, const std::string& fallback) const;

    /// Game seconds since the host's first frame.
    double GameSeconds() const { return gameSeconds.load(); }
    void Frame(float seconds, float width, float height);
    void Shutdown();
    bool ShuttingDown() const { return shuttingDown.load(); }
    const std::atomic<bool>& ShuttingDownFlag() const { return shuttingDown; }

    // Push notifications and the window: state only, there is no push service on a desktop.
    bool InitializeNotifications();
    bool NotificationsReady() const { return notificationsReady.load(); }
    void DisableNotifications() { notificationsReady = false; }
    void SetNotificationTag(const std::string& tag);
    std::atomic<bool> windowAutoRotates{true};
    std::atomic<uint8_t> windowOrientations{0x0f};

    Worker worker;   // every callback into the game
    Worker fetcher;  // downloads, so that a slow server holds no callback up
    EventHub events{worker};
    Config config;
    Screen screen;
    Consent consent{*this};
    Ads ads{*this};
    Analytics analytics{*this};
    Downloads downloads{*this};
    DebugOverlay overlay{*this};

private:
    Library();
    void RunTrigger(const Trigger& trigger);
    void OnEvent(const std::string& event);

    mutable std::mutex lock;
    std::string dataFolder;
    std::string language = "en";
    std::set<std::string> notificationTags;
    std::vector<Trigger> waitingForAds;
    std::atomic<double> gameSeconds{0};
    std::atomic<bool> notificationsReady{false};
    std::atomic<bool> shuttingDown{false};
};

}  // namespace opaline
