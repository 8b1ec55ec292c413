#pragma once
/// Putting built meshes on objects, as every model and level piece does.

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class MeshBuilder;
class Object;
struct Texture;
}  // namespace engine

namespace content {

/// Draws what `b` has built on `o` with `material`; a static mesh joins the world's static chunks.
engine::MeshRenderer& AddMesh(engine::Object& o, const engine::MeshBuilder& b,
                              std::shared_ptr<engine::Material> material, bool isStatic = false);
/// A texture of one colour: a lamp's lens lit or dark, say.
std::shared_ptr<engine::Texture> FlatTexture(engine::Vec4 color);

}  // namespace content
