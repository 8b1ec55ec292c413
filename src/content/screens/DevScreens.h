#pragma once
/// Screens for the game's developers, registered as templates under "Dev/" and opened only from
/// the playtest (`dev NAME`): the player never meets them.

namespace content {

inline constexpr const char* kDevTemplatePrefix = "Dev/";

void RegisterDevScreens();

}  // namespace content
