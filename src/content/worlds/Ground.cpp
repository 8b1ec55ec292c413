/*
 * Splits a rectangle into equal cells and gives the builder two triangles for each.
 */
#include "content/worlds/Ground.h"

#include <algorithm>
#include <cmath>

namespace content {

void GroundGrid(engine::MeshBuilder& b, engine::Vec3 centre, engine::Vec2 size, float cell) {
    // Rounding up keeps cells no wider than asked: 100 m at a cell of 30 gives 4 cells of 25 m.
    // The minimum of one covers a zero size.
    int across = std::max(1, static_cast<int>(std::ceil(size.x / cell)));
    int deep = std::max(1, static_cast<int>(std::ceil(size.y / cell)));
    float dx = size.x / across, dz = size.y / deep;
    float x0 = centre.x - size.x / 2, z0 = centre.z - size.y / 2;
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < deep; ++j) {
            engine::Vec3 a(x0 + i * dx, centre.y, z0 + j * dz);
            engine::Vec3 north = a + engine::Vec3(0, 0, dz), east = a + engine::Vec3(dx, 0, 0);
            engine::Vec3 corner = a + engine::Vec3(dx, 0, dz);
            // Corner order that makes each triangle face up.
            b.Triangle(a, north, corner);
            b.Triangle(a, corner, east);
        }
}

}  // namespace content
