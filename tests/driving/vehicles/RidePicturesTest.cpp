// Pictures of the taxi and the coach as a ride shows them, saved to be looked at: the tail with
// the reversing lamps and the hazard lights on, and the kerb side at a stop, from where the
// chase camera looks then, before and after the doors swing open.

#include <string>

#include "core/UserPrefs.h"
#include "driving/vehicles/RideScene.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/render/OffscreenSupport.h"
#include "hud/HudMenuListenerNew.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr int kSettleFrames = 60;
constexpr int kDoorFrames = 100;  // more than a door takes to open
// Where the chase camera stands at a stop: 5 m out towards the front of the kerb side, 1.3 m up.
const Vec3 kStopView{2.5f, 1.3f, 4.33f};

class RidePictures : public RideScene {
protected:
    void SetUp() override {
        RideScene::SetUp();
        Ground(Vec3(0), 100);
    }
    void TearDown() override {
        SteerNew::accelDown = false;
        HudMenuListenerNew::reverse = false;
        UserPrefs::isHazardLightsOn = false;
        RideScene::TearDown();
    }
};

TEST_F(RidePictures, TheTailLightsUpAndTheKerbSideDoorsOpenAtAStop) {
    struct Ride {
        int vehicle;
        const char* name;
        float scale;  // of the views, for the coach's length
    };
    for (Ride ride : {Ride{1, "taxi", 1.0f}, Ride{5, "coach", 1.8f}}) {
        SCOPED_TRACE(ride.name);
        Object* vehicle = &Spawn(ride.vehicle, {0, 0.2f, 0});
        Frames(kSettleFrames);
        const Vec3 centre = vehicle->GetTransform().Position() + Vec3(0, 1, 0);

        // Backing with the hazard lights on.
        Vec3 behind = centre + Vec3(1.6f, 0.6f, -6.5f) * ride.scale;
        engine::Image dark = Shoot(behind, centre, std::string("ride-") + ride.name + "-tail");
        SteerNew::accelDown = true;
        HudMenuListenerNew::reverse = true;
        UserPrefs::isHazardLightsOn = true;
        Frames(2);
        engine::Image lit = Shoot(behind, centre, std::string("ride-") + ride.name + "-reversing");
        EXPECT_GT(testing_support::ChangedShare(dark, lit), 0.002f) << "the lamps hardly show";
        SteerNew::accelDown = false;

        // At a stop, with a few riders seen through the glass.
        for (const char* rider : {"Rider1", "Rider2", "Rider3"})
            if (Object* r = vehicle->FindInChildren(rider)) r->SetActive(true);
        Frames(kSettleFrames);  // they sit down
        Vec3 view = centre + kStopView * ride.scale;
        engine::Image shut = Shoot(view, centre, std::string("ride-") + ride.name + "-stop-shut");
        Object& stop = World::Get().CreateObject("Parking");
        auto& trigger = stop.Add<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = Vec3(14);
        stop.GetTransform().SetPosition(centre);
        Frames(kDoorFrames);
        ASSERT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::PASSENGRS);
        engine::Image open = Shoot(view, centre, std::string("ride-") + ride.name + "-stop-open");
        EXPECT_GT(testing_support::ChangedShare(shut, open), 0.01f) << "the doors hardly show open";

        World::Get().Destroy(*vehicle);
        Frames(1);
        GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
    }
}

}  // namespace
