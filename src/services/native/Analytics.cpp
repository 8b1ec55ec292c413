/*
 * Writes analytics records as lines of JSON to a bounded file and keeps running traces in memory
 * until they are stopped. Everything written passes through Record, which checks consent each time
 * and drops the record if Initialize has not opened the file. One mutex guards the traces and the
 * file's state, and Record takes it itself, so it must be called without it.
 */
#include "services/native/Analytics.h"

#include "services/native/Library.h"
#include "services/native/NativeLog.h"

namespace opaline {

void Analytics::Initialize() {
    bool accepted = library.consent.Has(Consent::kPersonalData);
    std::string folder = library.DataFolder();
    bool ok = false;
    {
        std::lock_guard guard(lock);
        // An open file is kept on a repeated call rather than opened again. The result is reported
        // after the lock is released.
        if (accepted && !folder.empty())
            ok = initialized = initialized || file.Open(folder + "/opaline_analytics.jsonl");
    }
    if (!ok)
        NativeLog::Warning(!accepted        ? "analytics stay off: the player has not accepted"
                           : folder.empty() ? "analytics stay off: no data folder"
                                            : "analytics stay off: the file cannot be opened");
    library.events.Emit(SystemEvent("ANALYTICS", ok ? "Initialized" : "InitializeFailed"));
}

void Analytics::Record(nlohmann::json record) {
    // Consent may be withdrawn later; from then on nothing more is written.
    if (!library.consent.Has(Consent::kPersonalData)) return;
    std::lock_guard guard(lock);
    if (!initialized) return;
    record["time"] = library.GameSeconds();
    // An indent of -1 keeps the record on one line, and the replace handler swaps invalid UTF-8
    // for a substitute character where the default would throw.
    file.Append(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Analytics::SetUserId(const std::string& id) {
    // In nlohmann's initialiser lists, a list made up only of pairs that start with a string
    // becomes an object, not an array.
    Record({{"type", "user_id"}, {"value", id}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    Record({{"type", "user_property"}, {"name", name}, {"value", value}});
}

void Analytics::LogEvent(const std::string& event, const std::string& parameters) {
    Record({{"type", "event"}, {"name", event}, {"parameters", parameters}});
}

void Analytics::StartTrace(const std::string& name) {
    std::lock_guard guard(lock);
    Trace& trace = traces[name];
    // Starting again replaces the whole trace, so metrics and attributes belong after this call;
    // values set earlier are dropped.
    trace = Trace{.started = library.GameSeconds(), .running = true};
}

void Analytics::StopTrace(const std::string& name) {
    nlohmann::json record;
    {
        std::lock_guard guard(lock);
        auto it = traces.find(name);
        // Stopping a trace that is unknown or already stopped writes nothing. One started at 12.5
        // s and stopped at 20 s records 7.5 seconds.
        if (it == traces.end() || !it->second.running) return;
        it->second.running = false;
        record = {{"type", "trace"},
                  {"name", name},
                  {"seconds", library.GameSeconds() - it->second.started},
                  {"metrics", it->second.metrics},
                  {"attributes", it->second.attributes}};
    }
    Record(std::move(record));
}

void Analytics::IncrementMetric(const std::string& trace, const std::string& metric, int64_t by) {
    std::lock_guard guard(lock);
    // Creates the trace and the metric when they are new, with the count starting at 0.
    traces[trace].metrics[metric] += by;
}

void Analytics::SetAttribute(const std::string& trace, const std::string& name,
                             const std::string& value) {
    std::lock_guard guard(lock);
    traces[trace].attributes[name] = value;
}

std::optional<std::string> Analytics::Attribute(const std::string& trace, const std::string& name) {
    std::lock_guard guard(lock);
    // Looks up with find, as the index operator would create an empty trace just by asking.
    auto t = traces.find(trace);
    if (t == traces.end()) return std::nullopt;
    auto a = t->second.attributes.find(name);
    if (a == t->second.attributes.end()) return std::nullopt;
    return a->second;
}

}  // namespace opaline
