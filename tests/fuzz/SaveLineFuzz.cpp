// Feeds the save file's reader any line at all: it must never crash, and what it reads must
// be written back and read again unchanged.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/PrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto entries = PrefsStore::ParseLine(line);
    const auto again = PrefsStore::ParseLine(PrefsStore::BuildLine(entries));
    if (again.size() != entries.size()) std::abort();
    for (size_t i = 0; i < entries.size(); ++i)
        if (again[i].key != entries[i].key || again[i].value != entries[i].value) std::abort();
    return 0;
}
