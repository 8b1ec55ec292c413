#pragma once
/// The HTTP cache and the remote configuration: named files fetched into a cache folder inside
/// the data folder, a remote copy of the configuration document, and remote values read by key.
/// Servers come from the configuration, which ships with none, so nothing connects by itself.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace opaline {

class Library;

class Downloads {
public:
    enum Persistence { kNone = 0, kPersistent = 1, kAutoUpdated = 2 };

    explicit Downloads(Library& library) : library(library) {}

    /// Whether `name` is a plain file name that stays inside the cache folder.
    static bool SafeName(const std::string& name);

    bool DownloadFile(const std::string& name, const std::string& url, int persistence);
    /// The bytes stay the library's and valid until shutdown.
    bool FileData(const std::string& name, void** data, int32_t* size);

    bool RemoteDocumentCached();
    std::optional<std::string> CachedRemoteDocument();
    bool LoadCachedRemoteDocument();
    void DownloadRemoteDocument();

    void InitializeRemote();
    bool RemoteReady() const;
    void DisableRemote();
    void DownloadRemote(bool thenApply);
    void ApplyRemote();
    nlohmann::json RemoteValue(const std::string& key);

private:
    std::string CachePath(const std::string& name) const;
    /// Fetches `url` on the download thread and hands the body to `use`, which answers an
    /// empty text or why the body is rubbish.
    void Fetch(const std::string& what, const std::string& url,
               std::function<std::string(std::string body)> use,
               std::function<void(const std::string& why)> failed);
    bool ServerFor(const char* name, std::string& url);

    Library& library;
    mutable std::mutex lock;
    std::map<std::string, std::shared_ptr<std::string>> files;
    std::vector<std::shared_ptr<std::string>> replaced;  // kept, since the game may hold them
    bool remoteReady = false;
    nlohmann::json cachedValues;
    nlohmann::json activeValues;
};

}  // namespace opaline
