#pragma once
/// Textures by name, for game code that chooses one by a name from its data (a wheel design
/// from the vehicle catalogue). Content registers them at start-up.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class TextureLibrary {
public:
    static void Register(std::string name, std::shared_ptr<Texture> texture);
    /// The texture of that name, or null.
    static std::shared_ptr<Texture> Find(std::string_view name);
};

}  // namespace engine
