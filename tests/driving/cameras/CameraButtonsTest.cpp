// The three camera buttons switch the main camera between the chase, top and head views, and a
// level always starts in the chase view.

#include <gtest/gtest.h>

#include "core/ConstantsNew.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/CamControllerListener.h"
#include "driving/cameras/CamControllerLocalize.h"
#include "driving/cameras/CameraCollision.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/SmoothFollow.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

// Builds a car with its camera points, a main camera carrying the chase and pose components, and
// the three buttons. A tap changes state held in several places at once: the static view flags and
// limits, the camera's parent and field of view, and the pose of the steering control. The tests
// therefore check all of these together.
class CameraButtons : public ::testing::Test {
protected:
    void SetUp() override {
        World& w = World::Get();
        car = &w.CreateObject("Car");
        car->AddTag("Player2");
        car->GetTransform().SetPosition({10, 0, 20});
        w.CreateObject("EmptyBody", car);
        auto& points = car->Add<CamControllerLocalize>();
        // The fixture keeps this camera because the views treat it differently: the top view needs
        // it off, while the head view must not touch it.
        points.FrontCam = frontCam = &w.CreateObject("FrontCam", car);
        points.BackCam = &w.CreateObject("BackCam", car);
        Object& head = w.CreateObject("FrontCamPos", car);
        head.GetTransform().SetLocalPosition(kHead);
        points.FrontCamPos = &head;
        GameManager::Instance().CurrentPlayer(car);

        Object& main = w.CreateObject("Main Camera");
        main.AddTag("MainCamera");
        camera = &main.Add<engine::Camera>();
        follow = &main.Add<SmoothFollow>();
        auto& poses = main.Add<CameraCollision>();
        poses.reset = &w.CreateObject("ResetPose");
        poses.top = &w.CreateObject("TopPose");
        // The reset pose keeps scale 1 and the top pose gets 2, so the scale of Steer shows which
        // pose was applied last.
        poses.top->GetTransform().SetLocalScale({2, 2, 2});
        steer = &w.CreateObject("Steer");
        // The buttons share one component and differ only in their object names, so the name
        // decides which view a tap selects.
        for (const char* name : {"ResetBtn", "TopBtn", "HeadBtn"})
            w.CreateObject(name).Add<CamControllerListener>();
        // Gives the components their start before the first tap.
        Frames(2);
    }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    // Calls the handler directly, with no input system, and its effects can be checked without
    // stepping a frame.
    static void Tap(const char* name) {
        World::Get().Find(name)->Get<CamControllerListener>()->OnTap();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }

    // Given in the car's space, not the world's.
    static constexpr Vec3 kHead{0, 1.2f, 0.5f};
    Object* car = nullptr;
    Object* frontCam = nullptr;
    Object* steer = nullptr;
    engine::Camera* camera = nullptr;
    SmoothFollow* follow = nullptr;
};

TEST_F(CameraButtons, TopThenResetLeavesTheCameraWhereItIsForTheChaseCameraToEaseBack) {
    // A height other than the chase view's 2.2 shows that the reset writes the limit again.
    CameraControlPPnew::height = 6.8f;
    Tap("TopBtn");
    EXPECT_FALSE(UserPrefs::isRestCam);
    EXPECT_FALSE(follow->Enabled());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 85);
    EXPECT_EQ(camera->GetObject().Parent(), car);
    Vec3 above = camera->GetTransform().Position();
    // The car is at (10, 0, 20), so the camera belongs at (10, 4, 20).
    EXPECT_NEAR(glm::length(above - Vec3(10, 4, 20)), 0, 1e-4f) << "4 m over the vehicle";
    EXPECT_FALSE(frontCam->ActiveSelf());
    EXPECT_FLOAT_EQ(steer->GetTransform().LocalScale().x, 2) << "the top pose";

    Tap("ResetBtn");
    EXPECT_TRUE(UserPrefs::isRestCam);
    EXPECT_TRUE(follow->Enabled());
    EXPECT_EQ(camera->GetObject().Parent(), nullptr);
    // No frame has run since the tap, so the chase camera has not moved yet. Leaving the car must
    // keep the world position, or the view would jump before the easing begins.
    EXPECT_NEAR(glm::length(camera->GetTransform().Position() - above), 0, 1e-4f)
        << "kept where it was";
    EXPECT_FLOAT_EQ(CameraControlPPnew::height, 2.2f);
    EXPECT_FLOAT_EQ(CameraControlPPnew::distance, 5);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
    EXPECT_FLOAT_EQ(steer->GetTransform().LocalScale().x, 1) << "the chase pose";
}

TEST_F(CameraButtons, HeadPutsTheCameraOnTheFrontPointAndLeavesTheExtraCamerasAlone) {
    // Switched on here so that the last check can show that the head view leaves it on.
    frontCam->SetActive(true);
    Tap("HeadBtn");
    EXPECT_FALSE(UserPrefs::isRestCam);
    EXPECT_TRUE(ConstantsNew::isNearCamView);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
    EXPECT_EQ(camera->GetObject().Parent(), car);
    // Compared in local space because the camera is now a child of the car.
    EXPECT_NEAR(glm::length(camera->GetTransform().LocalPosition() - kHead), 0, 1e-4f);
    EXPECT_TRUE(frontCam->ActiveSelf());
}

TEST_F(CameraButtons, ALevelStartsInTheChaseViewWhateverTheFlagsSaid) {
    Tap("HeadBtn");
    // The next level's scene: a fresh chase camera.
    World::Get().CreateObject("Next Camera").Add<SmoothFollow>();
    // The flags are static and outlive the head view of the previous level; the new camera resets
    // them in its first frame.
    Frames(1);
    EXPECT_TRUE(UserPrefs::isRestCam);
    EXPECT_FALSE(ConstantsNew::isNearCamView);
}

}  // namespace
