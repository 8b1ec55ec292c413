#pragma once
/// Putting built meshes on objects, as every model and level piece does.

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Mesh;
class MeshBuilder;
class Object;
struct Texture;
}  // namespace engine

namespace content {

/// Draws `mesh` on `o` with `material`; a static mesh joins the world's static chunks.
engine::MeshRenderer& AddMesh(engine::Object& o, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material, bool isStatic = false);
/// The same with what `b` has built.
engine::MeshRenderer& AddMesh(engine::Object& o, const engine::MeshBuilder& b,
                              std::shared_ptr<engine::Material> material, bool isStatic = false);
/// A lit material of one colour over the vertex colours, glowing by `glow` (a lamp's lens).
std::shared_ptr<engine::Material> PlainMaterial(engine::Vec4 color,
                                                engine::Vec3 glow = engine::Vec3(0));
/// A texture of one colour: a lamp's lens lit or dark, say.
std::shared_ptr<engine::Texture> FlatTexture(engine::Vec4 color);

}  // namespace content
