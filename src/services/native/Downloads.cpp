#include "services/native/Downloads.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "services/native/HttpFetch.h"
#include "services/native/Library.h"
#include "services/native/NativeLog.h"

namespace opaline {
namespace {

constexpr size_t kMaxNameLength = 128;
const char* const kCacheFolder = "/opaline_cache";
const char* const kRemoteDocument = "remote_opaline_config.json";
const char* const kRemoteValues = "remote_values.json";

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

/// Remote values are one JSON object of plain values.
std::string CheckValues(const nlohmann::json& values) {
    if (!values.is_object()) return "the answer is not a JSON object";
    for (const auto& [key, value] : values.items())
        if (!value.is_primitive() || value.is_null())
            return "the value of " + key + " is not plain";
    return {};
}

}  // namespace

bool Downloads::SafeName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

std::string Downloads::CachePath(const std::string& name) const {
    std::string folder = library.DataFolder();
    if (folder.empty()) return {};
    ::mkdir((folder + kCacheFolder).c_str(), 0755);
    return folder + kCacheFolder + "/" + name;
}

bool Downloads::ServerFor(const char* name, std::string& url) {
    url = library.config.Server(name);
    if (!url.empty()) return true;
    NativeLog::Info(std::string("no server for ") + name +
                    " in the configuration; nothing is fetched");
    return false;
}

void Downloads::Fetch(const std::string& what, const std::string& url,
                      std::function<std::string(std::string body)> use,
                      std::function<void(const std::string& why)> failed) {
    library.fetcher.Post([this, what, url, use = std::move(use), failed = std::move(failed)] {
        FetchResult result = HttpFetch(url, library.config.Limits(), library.ShuttingDownFlag());
        if (library.ShuttingDown()) return;
        std::string why = result.ok ? use(std::move(result.body)) : result.error;
        if (why.empty()) return;
        NativeLog::Error(what + " from " + url + " failed: " + why);
        failed(why);
    });
}

bool Downloads::DownloadFile(const std::string& name, const std::string& url, int persistence) {
    std::string event = SystemEvent("HTTP_FILE_DOWNLOAD", "Error");
    if (!SafeName(name)) {
        NativeLog::Error("a download may not be called \"" + name +
                         "\": only letters, digits, '.', '_' and '-', not first '.'");
        library.events.Emit(event, name);
        return false;
    }
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        NativeLog::Error("the download " + name + " has no http or https address");
        library.events.Emit(event, name);
        return false;
    }
    std::string path = persistence == kNone ? std::string() : CachePath(name);
    if (!path.empty() && (persistence == kPersistent || persistence == kAutoUpdated)) {
        if (auto cached = ReadWhole(path)) {
            {
                std::lock_guard guard(lock);
                if (files.count(name)) replaced.push_back(files[name]);
                files[name] = std::make_shared<std::string>(std::move(*cached));
            }
            library.events.Emit(SystemEvent("HTTP_FILE_DOWNLOAD", "LoadedFromCache"), name);
            if (persistence == kPersistent) return true;
        }
    }
    Fetch(
        "the download " + name, url,
        [this, name, path](std::string body) {
            if (!path.empty() && !WriteWhole(path, body))
                NativeLog::Warning("the download " + name + " cannot be kept in the cache");
            {
                std::lock_guard guard(lock);
                if (files.count(name)) replaced.push_back(files[name]);
                files[name] = std::make_shared<std::string>(std::move(body));
            }
            library.events.Emit(SystemEvent("HTTP_FILE_DOWNLOAD", "Complete"), name);
            return std::string();
        },
        [this, name](const std::string&) {
            library.events.Emit(SystemEvent("HTTP_FILE_DOWNLOAD", "Error"), name);
        });
    return true;
}

bool Downloads::FileData(const std::string& name, void** data, int32_t* size) {
    std::lock_guard guard(lock);
    auto it = files.find(name);
    if (it == files.end() && SafeName(name)) {
        std::string path = CachePath(name);
        if (auto cached = path.empty() ? std::nullopt : ReadWhole(path))
            it = files.emplace(name, std::make_shared<std::string>(std::move(*cached))).first;
    }
    if (it == files.end()) return false;
    if (data) *data = it->second->data();
    if (size) *size = static_cast<int32_t>(it->second->size());
    return true;
}

bool Downloads::RemoteDocumentCached() {
    return CachedRemoteDocument().has_value();
}

std::optional<std::string> Downloads::CachedRemoteDocument() {
    std::string path = CachePath(kRemoteDocument);
    return path.empty() ? std::nullopt : ReadWhole(path);
}

bool Downloads::LoadCachedRemoteDocument() {
    auto text = CachedRemoteDocument();
    return text && library.LoadConfig(text->c_str());
}

void Downloads::DownloadRemoteDocument() {
    std::string url;
    if (!ServerFor("opaline_config", url)) return;
    Fetch(
        "the remote configuration document", url,
        [this](const std::string& body) {
            Config check;
            std::string error;
            if (!check.Load(body, error)) return "the server sent rubbish: " + error;
            std::string path = CachePath(kRemoteDocument);
            if (path.empty() || !WriteWhole(path, body)) return std::string("it cannot be cached");
            library.events.Emit(SystemEvent("HTTP_FILE_DOWNLOAD", "Complete"), kRemoteDocument);
            return std::string();
        },
        [this](const std::string&) {
            library.events.Emit(SystemEvent("HTTP_FILE_DOWNLOAD", "Error"), kRemoteDocument);
        });
}

void Downloads::InitializeRemote() {
    std::string path = CachePath(kRemoteValues);
    auto text = path.empty() ? std::nullopt : ReadWhole(path);
    auto values = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    if (!CheckValues(values).empty()) {
        NativeLog::Warning("the cached remote values are unreadable and are ignored");
        values = nlohmann::json::object();
    }
    {
        std::lock_guard guard(lock);
        cachedValues = values;
        remoteReady = true;
    }
    library.events.Emit(SystemEvent("REMOTE_CONFIGS", "Initialized"));
}

bool Downloads::RemoteReady() const {
    std::lock_guard guard(lock);
    return remoteReady;
}

void Downloads::DisableRemote() {
    std::lock_guard guard(lock);
    remoteReady = false;
    activeValues = nlohmann::json();
}

void Downloads::DownloadRemote(bool thenApply) {
    std::string url;
    if (!ServerFor("remote_configs", url)) {
        library.events.Emit(SystemEvent("REMOTE_CONFIGS", "DownloadFailed"), "no server");
        return;
    }
    Fetch(
        "the remote values", url,
        [this, thenApply](const std::string& body) {
            auto values = nlohmann::json::parse(body, nullptr, false);
            std::string why = CheckValues(values);
            if (!why.empty()) return "the server sent rubbish: " + why;
            std::string path = CachePath(kRemoteValues);
            if (!path.empty() && !WriteWhole(path, values.dump()))
                NativeLog::Warning("the remote values cannot be cached");
            {
                std::lock_guard guard(lock);
                cachedValues = std::move(values);
            }
            library.events.Emit(SystemEvent("REMOTE_CONFIGS", "Downloaded"));
            if (thenApply) ApplyRemote();
            return std::string();
        },
        [this](const std::string& why) {
            library.events.Emit(SystemEvent("REMOTE_CONFIGS", "DownloadFailed"), why);
        });
}

void Downloads::ApplyRemote() {
    bool applied;
    {
        std::lock_guard guard(lock);
        applied = remoteReady && cachedValues.is_object();
        if (applied) activeValues = cachedValues;
    }
    library.events.Emit(SystemEvent("REMOTE_CONFIGS", applied ? "Applied" : "ApplyFailed"));
}

nlohmann::json Downloads::RemoteValue(const std::string& key) {
    std::lock_guard guard(lock);
    if (!activeValues.is_object()) return nullptr;
    auto it = activeValues.find(key);
    return it == activeValues.end() ? nlohmann::json() : *it;
}

}  // namespace opaline
