/*
 * Small helpers that put a mesh and its material on an object and make plain materials and
 * single-colour textures for them.
 */
#include "content/models/MeshObjects.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace content {

engine::MeshRenderer& AddMesh(engine::Object& o, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material, bool isStatic) {
    auto& renderer = o.Add<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    renderer.isStatic = isStatic;
    return renderer;
}

// Builds a new mesh at each call; to share one between objects, build it once and use the other
// overload.
engine::MeshRenderer& AddMesh(engine::Object& o, const engine::MeshBuilder& b,
                              std::shared_ptr<engine::Material> material, bool isStatic) {
    return AddMesh(o, b.Build(), std::move(material), isStatic);
}

// Each call makes its own material, so recolouring one object leaves the others alone.
std::shared_ptr<engine::Material> PlainMaterial(engine::Vec4 color, engine::Vec3 glow) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->secondColor = glow;
    return material;
}

std::shared_ptr<engine::Texture> FlatTexture(engine::Vec4 color) {
    auto image = std::make_shared<engine::Image>();
    image->width = image->height = 2;
    // Four pixels of four bytes each. Clamping comes first because converting an out-of-range
    // float to a byte is undefined; fractions are cut, so 0.5 becomes 127.
    for (int i = 0; i < 4; ++i)
        for (float c : {color.x, color.y, color.z, color.w})
            image->rgba.push_back(uint8_t(std::clamp(c, 0.0f, 1.0f) * 255));
    auto texture = std::make_shared<engine::Texture>();
    texture->image = std::move(image);
    return texture;
}

}  // namespace content
