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

FetchResult HttpFetch(const std::string& url, const HttpLimits& limits,
                      const std::atomic<bool>& abandon);

}  // namespace opaline
