#pragma once
/// Analytics and performance traces, kept on the device: a bounded file in the data folder,
/// written only while the player has accepted.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/native/BoundedFile.h"

namespace opaline {

class Library;

class Analytics {
public:
    explicit Analytics(Library& library) : library(library) {}

    void Initialize();
    void SetUserId(const std::string& id);
    void SetUserProperty(const std::string& name, const std::string& value);
    void LogEvent(const std::string& event, const std::string& parameters);

    void StartTrace(const std::string& name);
    void StopTrace(const std::string& name);
    void IncrementMetric(const std::string& trace, const std::string& metric, int64_t by);
    void SetAttribute(const std::string& trace, const std::string& name, const std::string& value);
    std::optional<std::string> Attribute(const std::string& trace, const std::string& name);

private:
    struct Trace {
        double started = 0;
        bool running = false;
        std::map<std::string, int64_t> metrics{};
        std::map<std::string, std::string> attributes{};
    };
    /// Appends one record, when allowed.
    void Record(nlohmann::json record);

    Library& library;
    std::mutex lock;
    BoundedFile file{size_t{512} * 1024};
    bool initialized = false;
    std::map<std::string, Trace> traces;
};

}  // namespace opaline
