#pragma once
/// Small readers that the level kinds share for their entries: each refuses a bad value with an
/// error that names the file and the key.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace content::levels_json {

[[noreturn]] inline void Reject(const engine::Json& value, const std::string& why) {
    throw engine::JsonError(value.Where() + " " + why);
}

inline std::string Metres(float m) {
    return std::to_string(int(std::lround(m))) + " m";
}

/// A distance along the road, in [from, to].
inline float Along(const engine::Json& value, float from, float to) {
    float v = value.AsFloat();
    if (!std::isfinite(v) || v < from || v > to)
        Reject(value, "must lie between " + Metres(from) + " and " + Metres(to));
    return v;
}

/// An offset from the centre line, within `halfWidth` of it.
inline float Offset(const engine::Json& value, float halfWidth, std::string_view what = "road") {
    float v = value.AsFloat();
    if (!std::isfinite(v) || std::abs(v) > halfWidth)
        Reject(value, "must lie on the " + std::string(what) + " (within " + Metres(halfWidth) +
                          " of the centre line)");
    return v;
}

/// An optional list; absent means empty.
template <class F>
void EachOf(const engine::Json& entry, std::string_view key, F&& read) {
    if (!entry.Has(key)) return;
    engine::Json list = entry[key];
    if (!list.IsArray()) Reject(list, "must be a list");
    for (size_t i = 0; i < list.Size(); ++i) read(list[i]);
}

}  // namespace content::levels_json
