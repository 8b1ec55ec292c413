// The garage's two small helpers: the vehicle texture switch and the slide-in.

#include "GarageTestSupport.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "menus/garage/ManuAnimations.h"
#include "menus/garage/VehicleSwitch.h"

namespace {

// Vehicles 2 to 6 wear their own texture; any other number wears the first.
TEST_F(GarageTest, VehicleSwitchDressesTheCurrentVehicle) {
    std::vector<std::shared_ptr<engine::Texture>> textures;
    for (int i = 0; i < 6; ++i) textures.push_back(std::make_shared<engine::Texture>());
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {4, 3}, {6, 5}, {7, 0}, {0, 0}};
    for (auto [vehicle, texture] : cases) {
        UserPrefs::currentVehicle = vehicle;
        engine::Object& o = engine::World::Get().CreateObject("Poster");
        auto& renderer = o.Add<engine::MeshRenderer>();
        renderer.material = std::make_shared<engine::Material>();
        auto& dressing = o.Add<VehicleSwitch>();
        dressing.vehicle1Texture = textures[0];
        dressing.vehicle2Texture = textures[1];
        dressing.vehicle3Texture = textures[2];
        dressing.vehicle4Texture = textures[3];
        dressing.vehicle5Texture = textures[4];
        dressing.vehicle6Texture = textures[5];
        Frames(1);
        EXPECT_EQ(renderer.material->texture, textures[static_cast<size_t>(texture)]) << vehicle;
    }
}

// Each direction starts its part 3 units off its place on its own side, and brings it back.
TEST_F(GarageTest, ManuAnimationsSlideInFromEachSide) {
    const std::pair<int, engine::Vec3> cases[] = {
        {0, {0, 3, 0}}, {1, {0, -3, 0}}, {2, {3, 0, 0}}, {3, {-3, 0, 0}}, {9, {0, -3, 0}}};
    for (auto [direction, offset] : cases) {
        engine::Object& part = engine::World::Get().CreateObject("Part");
        part.GetTransform().SetPosition({10, 20, 0});
        ManuAnimations::playAnimation(part, direction);
        Frames(1);
        const engine::Vec3 start = part.GetTransform().Position() - engine::Vec3(10, 20, 0);
        EXPECT_NEAR(start.x, offset.x, 0.1f) << direction;
        EXPECT_NEAR(start.y, offset.y, 0.1f) << direction;
        Frames(60);
        EXPECT_NEAR(glm::distance(part.GetTransform().Position(), engine::Vec3(10, 20, 0)), 0,
                    1e-3f)
            << direction;
    }
}

}  // namespace
