// The map pieces that follow the player's vehicle: the map camera, the pointer and the rotation.

#include "core/GameTestSupport.h"
#include "driving/navigation/MapRotation.h"
#include "driving/navigation/PlayerFollow.h"
#include "driving/navigation/Pointer.h"
#include "engine/render/Camera.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

Object& Vehicle() {
    Object& vehicle = World::Get().CreateObject("Vehicle");
    vehicle.GetTransform().SetPosition({100, 20, -50});
    vehicle.GetTransform().SetEulerAngles({10, 90, 0});  // nose up a little, facing +x
    return vehicle;
}

// The map camera leaves the HUD it was built under, waits for the vehicle, then hangs 41 m over
// it looking down with the vehicle's heading up the map: a point ahead of the vehicle is drawn
// straight above the map's centre, a point to its right to the right.
TEST_F(GameTest, TheMapCameraHangsOverTheVehicleWithItsHeadingUp) {
    Object& holder = World::Get().CreateObject("Hud");
    holder.GetTransform().SetPosition({7, 7, 7});
    Object& view = World::Get().CreateObject("MapCamera", &holder);
    auto& map = view.Add<engine::Camera>();
    map.orthographic = true;
    map.orthographicSize = 80;
    map.nearClip = -5000;
    auto& follow = view.Add<PlayerFollow>();
    Frames(2);
    EXPECT_EQ(view.Parent(), nullptr);
    EXPECT_FALSE(follow.p);

    Object& vehicle = Vehicle();
    GameManager::Instance().CurrentPlayer(&vehicle);
    Frames(2);
    EXPECT_LT(glm::distance(view.GetTransform().Position(), Vec3(100, 20 + 41, -50)), 1e-3f);
    const Vec3 ahead = map.WorldToViewportPoint({130, 0, -50});
    const Vec3 right = map.WorldToViewportPoint({100, 0, -80});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-3f);
    EXPECT_GT(ahead.y, 0.6f);
    EXPECT_GT(right.x, 0.6f);
    EXPECT_NEAR(right.y, 0.5f, 1e-3f);
}

// The pointer takes the vehicle at its creation only and follows its place, pitch and yaw; the
// rotation keeps looking for it and takes its yaw alone.
TEST_F(GameTest, PointerAndRotationTurnWithTheVehicle) {
    Object& early = World::Get().CreateObject("EarlyPointer");
    auto& blind = early.Add<Pointer>();
    auto& rotation = World::Get().CreateObject("Rotation").Add<MapRotation>();
    rotation.GetTransform().SetLocalEulerAngles({30, 0, 0});
    Frames(1);
    Object& vehicle = Vehicle();
    GameManager::Instance().CurrentPlayer(&vehicle);
    Object& late = World::Get().CreateObject("Pointer");
    late.GetTransform().SetPosition({0, 500, 0});
    late.Add<Pointer>();
    Frames(2);
    EXPECT_FALSE(blind.TargetObject);
    const Vec3 at = late.GetTransform().Position();
    EXPECT_LT(glm::distance(at, Vec3(100, 500, -50)), 1e-3f);
    EXPECT_LT(glm::distance(late.GetTransform().EulerAngles(), Vec3(10, 90, 0)), 1e-2f);
    EXPECT_LT(glm::distance(rotation.GetTransform().LocalEulerAngles(), Vec3(30, 90, 0)), 1e-2f);

    // A vehicle given back after a crash, elsewhere: the pointer that had one moves to it.
    Object& again = World::Get().CreateObject("Again");
    again.GetTransform().SetPosition({-20, 5, 30});
    GameManager::Instance().CurrentPlayer(&again);
    World::Get().Destroy(vehicle);
    Frames(2);
    EXPECT_LT(glm::distance(late.GetTransform().Position(), Vec3(-20, 500, 30)), 1e-3f);
    EXPECT_FALSE(blind.TargetObject);
}

}  // namespace
