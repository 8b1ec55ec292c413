#pragma once
/// One HTTP(S) GET through libcurl with the library's limits: time-outs, a size limit, checked
/// certificates, http and https only, and a way to abandon it at shutdown.

#include <atomic>
#include <string>

#include "services/native/Config.h"

namespace opaline {

struct FetchResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;  // why it failed, for the log
};

/// Readies libcurl (and the TLS library under it) once, on the thread that builds the library,
/// before any transfer thread runs and before the host registers its own exit handlers.
void HttpStartUp();

FetchResult HttpFetch(const std::string& url, const HttpLimits& limits,
                      const std::atomic<bool>& abandon);

}  // namespace opaline
