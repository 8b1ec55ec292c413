#pragma once
/// Registers the templates of what mishaps leave behind: "explosion" (a flash of sparks, a
/// flipbook blast, and a ball of fire and smoke that clears itself away), "Fire1" (the wreck's
/// fire, which burns on), "WaterSplash" (a vehicle plunging into water) and "Jump Water" (anything
/// landing in water).

namespace content {

inline constexpr const char* kPlungeSplash = "WaterSplash";

void RegisterHazardEffects();

}  // namespace content
