/*
 * Appends lines to a file under a mutex and counts its bytes, so that Append can move the file
 * aside before a line would exceed the bound.
 */
#include "services/native/BoundedFile.h"

#include <algorithm>
#include <cstdio>

namespace opaline {

bool BoundedFile::Open(const std::string& newPath) {
    std::lock_guard guard(lock);
    if (file) std::fclose(file);
    file = nullptr;
    path = newPath;
    if (path.empty()) return false;
    file = std::fopen(path.c_str(), "ab");
    if (!file) return false;
    // Bytes from earlier runs count towards the bound too.
    std::fseek(file, 0, SEEK_END);
    long at = std::ftell(file);
    size = at > 0 ? static_cast<size_t>(at) : 0;
    return true;
}

void BoundedFile::Close() {
    std::lock_guard guard(lock);
    if (file) std::fclose(file);
    file = nullptr;
}

bool BoundedFile::IsOpen() const {
    std::lock_guard guard(lock);
    return file != nullptr;
}

bool BoundedFile::Append(std::string_view line) {
    std::lock_guard guard(lock);
    if (!file) return false;
    size_t adding = line.size() + 1;
    // With a bound of 100 and 95 bytes written, a line of 4 fits exactly with its newline, while
    // one of 5 starts a new file. An empty file is never moved aside.
    if (size > 0 && size + adding > maxBytes) {
        std::fclose(file);
        std::rename(path.c_str(), (path + ".1").c_str());
        file = std::fopen(path.c_str(), "wb");
        size = 0;
        if (!file) return false;
    }
    // A single line longer than the bound is cut, so the file keeps its promise.
    size_t keep = std::min(line.size(), maxBytes > 1 ? maxBytes - 1 : 0);
    bool ok = std::fwrite(line.data(), 1, keep, file) == keep && std::fputc('\n', file) != EOF;
    std::fflush(file);
    size += keep + 1;
    return ok;
}

}  // namespace opaline
