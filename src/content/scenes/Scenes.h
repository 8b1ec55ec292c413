#pragma once
/// The builders of the game's scenes, and the one call that registers every scene and template.

namespace engine {
class World;
}

namespace content {

/// The scene the game starts with.
inline constexpr const char* kFirstScene = "Splash";

/// Registers every scene and object template under its name or resource path.
void RegisterAll();

void BuildSplash(engine::World& world);
/// The dashboard scene "UIDashboard": title, main menu, hub, options, shop and age gate.
void RegisterDashboard();
void BuildDashboard(engine::World& world);
void BuildPlugins(engine::World& world);

}  // namespace content
