#include "services/native/Library.h"

#include <sys/stat.h>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "services/native/HttpFetch.h"
#include "services/native/NativeLog.h"

namespace opaline {

std::string SystemEvent(const char* group, const char* tail) {
    std::string name = "sys_";
    for (const char* c = group; *c; ++c) name += static_cast<char>(std::tolower(*c));
    name += '_';
    for (const char* c = tail; *c; ++c) {
        if (c != tail && std::isupper(*c) && std::islower(c[-1])) name += '-';
        name += static_cast<char>(std::tolower(*c));
    }
    return name;
}

char* CopyOut(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

Library& Library::Get() {
    static Library library;
    return library;
}

Library::Library() {
    HttpStartUp();
    events.SetObserver([this](const std::string& event) { OnEvent(event); });
    events.KeepUnheard(SystemEvent("CONSOLE_COMMAND", "DeepLinkFromURL"));
}

bool Library::LoadConfig(const char* text) {
    std::string error;
    if (!text || !config.Load(text, error)) {
        NativeLog::Error("the configuration is refused: " + (text ? error : "no document"));
        return false;
    }
    events.Emit(SystemEvent("DEBUG", "KeywordsUpdated"), overlay.Keywords());
    return true;
}

void Library::SetDataFolder(const std::string& folder) {
    if (!folder.empty()) ::mkdir(folder.c_str(), 0755);
    {
        std::lock_guard guard(lock);
        dataFolder = folder;
    }
    NativeLog::SetFolder(folder);
}

std::string Library::DataFolder() const {
    std::lock_guard guard(lock);
    return dataFolder;
}

void Library::SetLanguage(const std::string& code) {
    std::lock_guard guard(lock);
    language = code.empty() ? "en" : code;
}

std::string Library::Language() const {
    std::lock_guard guard(lock);
    return language;
}

std::optional<std::string> Library::Text(const std::string& key) const {
    return config.Text(key, Language());
}

std::string Library::TextOr(const std::string& key, const std::string& fallback) const {
    return Text(key).value_or(fallback);
}

void Library::Frame(float seconds, float width, float height) {
    if (seconds > 0) gameSeconds = gameSeconds.load() + seconds;
    overlay.Frame();
    screen.Draw(width, height);
}

void Library::Shutdown() {
    shuttingDown = true;  // abandons a transfer under way
    fetcher.Stop();
    worker.Stop();
}

bool Library::InitializeNotifications() {
    notificationsReady = true;
    events.Emit(SystemEvent("NOTIFICATIONS", "Initialized"));
    return true;
}

void Library::SetNotificationTag(const std::string& tag) {
    {
        std::lock_guard guard(lock);
        notificationTags.insert(tag);
    }
    events.Emit(SystemEvent("NOTIFICATIONS", "SettingsChanged"), tag);
}

void Library::OnEvent(const std::string& event) {
    if (event == SystemEvent("ADS_AD_MEDIATOR_SDK", "Initialized")) {
        std::vector<Trigger> due;
        {
            std::lock_guard guard(lock);
            due.swap(waitingForAds);
        }
        for (const Trigger& t : due) RunTrigger(t);
    }
    for (const Trigger& trigger : config.Triggers()) {
        if (trigger.event != event) continue;
        if (trigger.wait && !ads.Initialized()) {
            std::lock_guard guard(lock);
            waitingForAds.push_back(trigger);
            continue;
        }
        RunTrigger(trigger);
    }
}

void Library::RunTrigger(const Trigger& trigger) {
    for (const std::string& action : trigger.actions) {
        auto colon = action.find(':');
        std::string verb = action.substr(0, colon);
        std::string argument = colon == std::string::npos ? "" : action.substr(colon + 1);
        if (verb == "show_banners") {
            ads.ShowBanners({argument}, true, true);
        } else if (verb == "hide_banners") {
            ads.ShowBanners({argument}, true, false);
        } else if (verb == "show_interstitial") {
            ads.Show(AdKind::Interstitial, {argument}, false);
        } else if (verb == "emit") {
            events.Emit(argument);
        } else if (verb == "show_debug") {
            overlay.Show();
        } else if (verb == "hide_debug") {
            overlay.Hide();
        } else if (verb == "log") {
            NativeLog::Info(argument);
        } else {
            NativeLog::Warning("the trigger of " + trigger.event +
                               " has an unknown action: " + action);
        }
    }
}

}  // namespace opaline
