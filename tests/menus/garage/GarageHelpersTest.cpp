// The garage's small helpers: the vehicle texture switch, the slide-in, the two layout switches
// and the lock sprites of a vehicle list.

#include "GarageTestSupport.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "menus/garage/ManuAnimations.h"
#include "menus/garage/VehicleSelectionMenuLocalize.h"
#include "menus/garage/VehicleSwitch.h"

namespace {

// Vehicles 2 to 6 wear their own texture; any other number wears the first.
TEST_F(GarageTest, VehicleSwitchDressesTheCurrentVehicle) {
    std::vector<std::shared_ptr<engine::Texture>> textures;
    textures.reserve(6);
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

// The main layout's anchors come in once the choice's are out, and these are put back where
// they were; going back brings the choice's anchors in again. A list's entries show a lock
// until their vehicle is unlocked, and vehicles without a flag stay locked.
TEST_F(GarageTest, LayoutSwitchesSwapTheAnchorsAndAListShowsItsLocks) {
    engine::World& world = engine::World::Get();
    auto& view = world.CreateObject("Garage").Add<VehicleSelectionMenuLocalize>();
    auto part = [&](const char* name, bool active) {
        engine::Object& o = world.CreateObject(name);
        o.SetActive(active);
        return engine::Ref<engine::Object>(&o);
    };
    view.topAnchor = part("Top", true);
    view.bottomAnchor = part("Bottom", true);
    view.leftAnchor = part("Left", true);
    view.rightAnchor = part("Right", true);
    view.topAnchorMain = part("TopMain", false);
    view.bottomAnchorMain = part("BottomMain", false);
    view.rightAnchorMain = part("RightMain", false);
    view.switchToMainMenuAnchors();
    Frames(90);  // out, then in
    EXPECT_FALSE(view.topAnchor->ActiveSelf());
    EXPECT_TRUE(view.topAnchorMain->ActiveSelf());
    EXPECT_NEAR(view.leftAnchor->GetTransform().Position().x, 0, 1e-3f);
    view.switchToBikeSelectMenuAnchors();
    Frames(90);
    EXPECT_TRUE(view.leftAnchor->ActiveSelf());
    EXPECT_FALSE(view.rightAnchorMain->ActiveSelf());
    EXPECT_NEAR(view.rightAnchorMain->GetTransform().Position().x, 0, 1e-3f);

    UserPrefs::vehicleUnlockArray = {true, true, false, false};
    for (auto& entry : view.allVehiclesInMenu) {
        entry = &world.CreateObject("Entry");
        world.CreateObject("Face", entry.Get()).Add<engine::Sprite>();
    }
    view.checkLockedvehicles();
    auto shown = [&](size_t i) {
        return view.allVehiclesInMenu[i]->GetInChildren<engine::Sprite>()->sprite;
    };
    EXPECT_EQ(shown(0), "car2_unlocked_unselected");
    EXPECT_EQ(shown(1), "car5_locked");
    EXPECT_EQ(shown(5), "car7_locked");
}

}  // namespace
