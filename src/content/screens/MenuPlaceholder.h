#pragma once
/// A titled menu screen with one button that steps the menus on; it stands in for a screen until
/// that screen is built.

#include <string>

namespace engine {
class Object;
}

namespace content {

engine::Object& PlaceholderMenu(const std::string& path, const std::string& title,
                                const std::string& button);

}  // namespace content
