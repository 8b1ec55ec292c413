/*
 * Puts one wheeled car and a ring of self-driving boxes on a large wavy triangle mesh, steps the
 * world for ten seconds and prints the mean time of a step. It then checks that no box fell
 * through or flew off and that the car still rolls on its wheels. Height both shapes the mesh and
 * judges the final positions, so the two can't drift apart.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

constexpr int kCells = 142;  // 2 * 142 * 142 = 40,328 triangles
constexpr float kCellSize = 2.0f;
constexpr int kTraffic = 16;
constexpr int kFrames = 600;

// Stays within 0.6 of zero, with waves about 126 long in x and 90 in z: gentle slopes for cells of
// 2.
float Height(float x, float z) {
    return 0.6f * std::sin(x * 0.05f) * std::cos(z * 0.07f);
}

void BuildTerrain() {
    auto& mesh = World::Get().CreateObject("Terrain").Add<MeshCollider>();
    const float half = kCells * kCellSize * 0.5f;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j) {
            const float x = i * kCellSize - half, z = j * kCellSize - half;
            mesh.vertices.emplace_back(x, Height(x, z), z);
        }
    // Must match the order in which the loops above push vertices, j fastest, with kCells + 1 =
    // 143 to a row: at(1, 0) is 143.
    auto at = [](int i, int j) { return static_cast<uint32_t>(i * (kCells + 1) + j); };
    // Two triangles a cell, both wound so that their right-hand normals point up.
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j)
            mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j),
                                                     at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
}

/// Drives a box along its heading, as traffic moved by the physics would be.
class Cruise : public Behaviour {
public:
    float speed = 8;

private:
    void OnPhysicsStep() override {
        auto* body = GetObject().Get<RigidBody>();
        // The vertical speed is kept, so gravity and the ground still decide the height; the rest
        // is renewed every step against friction.
        const Vec3 v = body->Velocity();
        const Vec3 ahead = GetTransform().Forward() * speed;
        body->SetVelocity({ahead.x, v.y, ahead.z});
    }
};

TEST(MeshRoadLoadTest, OneCarAndSixteenBodiesStayOnAFortyThousandTriangleRoad) {
    test::FramedPhysics physics;
    BuildTerrain();

    VehicleController& controller = test::BuildCar({0, 1.5f, 0});

    std::vector<Object*> traffic;
    for (int i = 0; i < kTraffic; ++i) {
        Object& box = World::Get().CreateObject("Traffic");
        // 22.5 degrees apart on a circle of radius 40, each box heading along the tangent. At
        // speed 8 for 11 s it covers at most 88 and ends about 97 from the middle, inside the
        // mesh's half width of 142.
        const float angle = i * 360.0f / kTraffic;
        const Vec3 place = FromEuler({0, angle, 0}) * Vec3(0, 0, 40);
        box.GetTransform().SetPositionAndRotation({place.x, 2, place.z},
                                                  FromEuler({0, angle + 90, 0}));
        box.Add<BoxCollider>().size = {1.8f, 1.5f, 4.5f};
        box.Add<RigidBody>().mass = 1400;
        box.Add<Cruise>();
        traffic.push_back(&box);
    }

    // A second for everything to drop and settle, left out of the timing.
    for (int i = 0; i < 60; ++i) World::Get().Step();
    controller.throttle = 0.6f;
    controller.steering = 0.3f;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) World::Get().Step();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Measured, never asserted: the figure goes to the log and the test's record.
    std::printf("one car and %d bodies on %zu triangles: %.3f ms a step\n", kTraffic,
                size_t{2} * kCells * kCells, ms / kFrames);
    ::testing::Test::RecordProperty("step_ms", std::to_string(ms / kFrames));

    for (Object* box : traffic) {
        const Vec3 p = box->GetTransform().Position();
        EXPECT_GT(p.y, Height(p.x, p.z)) << "a body fell through the road";
        EXPECT_LT(p.y, Height(p.x, p.z) + 2);
    }
    // One wheel of the four may be off the ground at the moment of the check.
    int grounded = 0;
    for (WheelCollider* w : controller.Wheels()) grounded += w->IsGrounded();
    EXPECT_GE(grounded, 3);
    EXPECT_GT(controller.Speed(), 3);
    EXPECT_EQ(World::Get().Faults(), 0);
}

}  // namespace
