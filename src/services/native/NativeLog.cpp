#include "services/native/NativeLog.h"

#include <atomic>
#include <string>

#include "services/native/BoundedFile.h"

namespace opaline {
namespace {

constexpr size_t kLogFileBytes = size_t{256} * 1024;

// Kept to the very end of the process: threads that are being stopped at exit may still log.
BoundedFile& File() {
    static BoundedFile* file = new BoundedFile(kLogFileBytes);
    return *file;
}

std::atomic<OpalineHostLog> sink{nullptr};

}  // namespace

void NativeLog::SetFolder(const std::string& folder) {
    File().Open(folder.empty() ? std::string() : folder + "/opaline.log");
}

void NativeLog::SetSink(OpalineHostLog newSink) {
    sink = newSink;
}

void NativeLog::Write(int level, std::string_view line) {
    static constexpr const char* kPrefix[] = {"info: ", "warning: ", "error: "};
    int index = level < 0 ? 0 : (level > 2 ? 2 : level);
    File().Append(std::string(kPrefix[index]) + std::string(line));
    if (OpalineHostLog s = sink.load()) s(level, std::string(line).c_str());
}

}  // namespace opaline
