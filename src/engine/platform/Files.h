#pragma once
/// Whole-file reads and crash-safe writes.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Writes `content` to a temporary file beside `path`, syncs it and renames it over `path`.
/// A failed or interrupted write leaves the old file whole. On failure returns false and, if
/// given, fills `error`.
bool WriteFileAtomically(const std::string& path, std::string_view content,
                         std::string* error = nullptr);

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine
