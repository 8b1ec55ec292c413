#pragma once
/// Shapes that the vehicle and figure models share, on top of MeshBuilder: faces turned outward
/// whatever order their corners come in, side silhouettes swept across the width (concave ones
/// too, for wheel arches), and panes laid on a four-cornered face.

#include <vector>

#include "engine/render/MeshBuilder.h"

namespace content::lowpoly {

/// A triangle turned so that its normal points along `outward`.
void Facing(engine::MeshBuilder& b, engine::Vec3 a, engine::Vec3 c1, engine::Vec3 c2,
            engine::Vec3 outward);
/// A four-cornered face (corners in order around it), turned along `outward`.
void Face(engine::MeshBuilder& b, engine::Vec3 a, engine::Vec3 c1, engine::Vec3 c2, engine::Vec3 c3,
          engine::Vec3 outward);

/// A silhouette in (z, y), concave or not, swept across x from `x0` to `x1` and closed at both
/// ends. Edges listed in `otherEdges` (by their first point's index) take `otherColor`: the
/// insides of wheel arches.
void Silhouette(engine::MeshBuilder& b, const std::vector<engine::Vec2>& outline, float x0,
                float x1, const std::vector<int>& otherEdges = {},
                engine::Vec4 otherColor = engine::Vec4(1));

/// The part of the face `corners` (bottom rear, top rear, top front, bottom front) between the
/// fractions u0..u1 along it and v0..v1 up it, lifted `lift` metres along `outward`.
void Pane(engine::MeshBuilder& b, const engine::Vec3 (&corners)[4], float u0, float u1, float v0,
          float v1, float lift, engine::Vec3 outward);

/// A flat band between two radii round the arc from `from` to `to` degrees about `centre`, in the
/// plane x = `x`, facing along x by `side`.
void ArcBand(engine::MeshBuilder& b, engine::Vec2 centre, float inner, float outer, float from,
             float to, int steps, float x, float side);

}  // namespace content::lowpoly
