#pragma once
/// An append-only text file that never grows past its bound: when a line would take it over, the
/// file moves aside to "<name>.1" (replacing the older one) and a new one begins.

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace opaline {

class BoundedFile {
public:
    explicit BoundedFile(size_t maxBytes) : maxBytes(maxBytes) {}
    ~BoundedFile() { Close(); }
    BoundedFile(const BoundedFile&) = delete;
    BoundedFile& operator=(const BoundedFile&) = delete;

    /// Opens (or reopens) the file at `path`; an empty path closes it.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;
    /// Appends the line and a newline; false when nothing is open or the write failed.
    bool Append(std::string_view line);

private:
    const size_t maxBytes;
    mutable std::mutex lock;
    std::string path;
    std::FILE* file = nullptr;
    size_t size = 0;
};

}  // namespace opaline
