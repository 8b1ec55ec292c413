#pragma once
/// The configuration document as the library reads it: ad units by kind and group, event
/// triggers, localised texts, the servers (none by default) and the limits of downloads. Its
/// shared part is read into the wrapper's own record model, so that both read it alike; the
/// library then asks for the names it needs and reads its own keys. A document is checked whole
/// before it replaces the previous one. Thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/sdk/OpalineConfig.h"

namespace opaline {

enum class AdKind { Banner, Interstitial, RewardedVideo };

struct AdUnit {
    std::string mediator{};
    std::string name{};
    std::vector<std::string> groups{};
    int width = 0;
    int height = 0;
    std::string anchor{};
    int offsetX = 0;
    int offsetY = 0;
};

struct Trigger {
    std::string event{};
    std::vector<std::string> actions{};
    bool wait = false;  // act only once ads are initialised
};

struct HttpLimits {
    int64_t connectTimeoutMs = 5000;
    int64_t timeoutMs = 15000;
    int64_t maxBytes = int64_t{4} * 1024 * 1024;
};

class Config {
public:
    /// Checks and takes the document; on failure keeps the previous one and fills `error` with
    /// what is wrong and where.
    bool Load(const std::string& text, std::string& error);
    bool Loaded() const;

    std::vector<std::string> Mediators() const;
    std::vector<AdUnit> Units(AdKind kind) const;
    std::vector<Trigger> Triggers() const;
    /// The text of `key` in `language`, else in English; nothing for an unknown key.
    std::optional<std::string> Text(const std::string& key, const std::string& language) const;
    /// Keys of the localised texts that start with `prefix`, in document order.
    std::vector<std::string> KeysWithPrefix(const std::string& prefix) const;
    std::string Server(const std::string& name) const;
    HttpLimits Limits() const;
    std::vector<std::string> DebugKeywords() const;

private:
    mutable std::mutex lock;
    OpalineConfig document;
    std::map<std::string, std::string> servers;
    HttpLimits limits;
    std::vector<std::string> keywords;
    bool loaded = false;
};

}  // namespace opaline
