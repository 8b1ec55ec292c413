// The developers' tuning panels for the chase camera's limits.

#include <gtest/gtest.h>

#include "driving/cameras/CameraControlPPnew.h"
#include "engine/scene/World.h"

namespace {

using engine::World;

// The name of the panel's object selects which limit moves and in which direction. Three frames
// held change it by 0.9 in total, and the other limit stays at 0.
TEST(CameraTuning, TheOlderPanelMovesItsOwnLimitsWhileAButtonIsHeld) {
    struct Case {
        const char* button;
        float height, distance;  // after three frames held
    };
    for (Case c : {Case{"Up", 0.9f, 0}, Case{"Down", -0.9f, 0}, Case{"Left", 0, 0.9f},
                   Case{"Right", 0, -0.9f}}) {
        SCOPED_TRACE(c.button);
        // Both limits are static, so each button starts again from 0.
        CameraControlPP::height = CameraControlPP::distance = 0;
        const float limit = CameraControlPPnew::distance;
        auto& panel = World::Get().CreateObject(c.button).Add<CameraControlPP>();
        // Lets the panel start before it is pressed.
        World::Get().Step();
        panel.OnPress(true);
        for (int i = 0; i < 3; ++i) World::Get().Step();
        panel.OnPress(false);
        // One more frame after the release would show up in the limits if the panel were still
        // moving.
        World::Get().Step();
        EXPECT_NEAR(CameraControlPP::height, c.height, 1e-5f);
        EXPECT_NEAR(CameraControlPP::distance, c.distance, 1e-5f);
        EXPECT_EQ(CameraControlPPnew::distance, limit) << "the chase camera's limits stay";
        World::Get().Destroy(panel.GetObject());
    }
}

}  // namespace
