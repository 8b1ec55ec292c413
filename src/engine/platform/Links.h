#pragma once
/// Opens web, mail and store links in the system's handler. Only http, https, mailto and the
/// stores' own schemes are opened, and never through a shell: the handler is started directly
/// with the link as its one argument. In recording mode (the playtest) links are only noted.

#include <string>
#include <vector>

namespace engine {

class Links {
public:
    /// Whether `url` is a link the game may open: an allowed scheme, and none of the
    /// characters that a shell or a terminal would act on.
    static bool Allowed(const std::string& url);
    /// Opens an allowed link; returns false, with a log line, for any other.
    static bool Open(const std::string& url);
    /// Records links instead of opening them.
    static void SetRecordOnly(bool recordOnly);
    static bool RecordOnly();
    /// Every allowed link asked for since launch, opened or recorded.
    static const std::vector<std::string>& Opened();
};

}  // namespace engine
