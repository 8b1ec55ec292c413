/*
 * Keeps one process-wide map from name to shared texture, which Register fills and Find reads.
 */
#include "engine/render/TextureLibrary.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    return textures;
}

}  // namespace

void TextureLibrary::Register(std::string name, std::shared_ptr<Texture> texture) {
    // A second texture registered under the same name replaces the first.
    Textures()[std::move(name)] = std::move(texture);
}

std::shared_ptr<Texture> TextureLibrary::Find(std::string_view name) {
    auto it = Textures().find(name);
    return it == Textures().end() ? nullptr : it->second;
}

}  // namespace engine
