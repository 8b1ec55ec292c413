#pragma once
/// The library's own log: a bounded file in the data folder, and the host's log callback when it
/// has given one. Callable from any thread.

#include <string>
#include <string_view>

#include "services/native/OpalineHost.h"

namespace opaline {

class NativeLog {
public:
    static void SetFolder(const std::string& folder);
    static void SetSink(OpalineHostLog sink);
    static void Info(std::string_view line) { Write(OPALINE_LOG_INFO, line); }
    static void Warning(std::string_view line) { Write(OPALINE_LOG_WARNING, line); }
    static void Error(std::string_view line) { Write(OPALINE_LOG_ERROR, line); }
    static void Write(int level, std::string_view line);
};

}  // namespace opaline
