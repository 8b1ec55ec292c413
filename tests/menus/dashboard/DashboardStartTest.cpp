// What the dashboard shows when it starts, by the age gate and the game state.

#include "DashboardTestSupport.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "menus/dashboard/BackdropAnimations.h"

namespace {

using GameState = GameManager::GameState;

// A new player meets the gate whatever the state, with the main menu and the hub under it and
// nothing else open.
TEST_F(DashboardTest, WithoutAValidAgeTheGateOpensWhateverTheState) {
    for (GameState state : {GameState::INTRO, GameState::STORE, GameState::VEHICLESELECTIONMENU}) {
        Reopen(state);
        EXPECT_TRUE(Showing(eUIMenuDashboard::AgeVerification)) << GameManager::StateName(state);
        EXPECT_FALSE(Showing(eUIMenuDashboard::Shop));
        EXPECT_FALSE(Showing(eUIMenuDashboard::Options));
        EXPECT_TRUE(Showing(eUIMenuDashboard::MainMenu));
        EXPECT_EQ(engine::World::Get().ActiveScene(), "UIDashboard");
    }
}

TEST_F(DashboardTest, WithAValidAgeTheStateChoosesTheMenu) {
    UserPrefs::isValidAge = true;
    UserPrefs::Save();
    struct Case {
        GameState state;
        bool shop;
        const char* scene;
    } cases[] = {
        {GameState::INTRO, false, "UIDashboard"},
        {GameState::MAINMENU, false, "UIDashboard"},
        {GameState::LOADING, false, "UIDashboard"},
        {GameState::STORE, true, "UIDashboard"},
        {GameState::VEHICLESELECTIONMENU, false, Constants::SCENE_MENU},
    };
    for (const Case& c : cases) {
        Reopen(c.state);
        Frames(2);
        SCOPED_TRACE(GameManager::StateName(c.state));
        EXPECT_EQ(engine::World::Get().ActiveScene(), c.scene);
        if (engine::World::Get().ActiveScene() != "UIDashboard") continue;
        EXPECT_FALSE(Showing(eUIMenuDashboard::AgeVerification));
        EXPECT_EQ(Showing(eUIMenuDashboard::Shop), c.shop);
        EXPECT_TRUE(Showing(eUIMenuDashboard::MainMenu));
    }
}

// The scenery behind the menus is shown when the main menu comes up and hidden when the game
// leaves it, once each way: in between, other code may hide it.
TEST_F(DashboardTest, TheSceneryFollowsTheMainMenuOnlyWhenTheStateChanges) {
    engine::Object& scenery = *engine::Find("Backdrop");
    Game().currentGameState = GameState::MAINMENU;
    Frames(1);
    EXPECT_TRUE(scenery.ActiveSelf());
    scenery.SetActive(false);
    Frames(3);
    EXPECT_FALSE(scenery.ActiveSelf());  // not touched again while the state stays
    Game().currentGameState = GameState::VEHICLESELECTIONMENU;
    Frames(1);
    scenery.SetActive(true);
    Frames(3);
    EXPECT_TRUE(scenery.ActiveSelf());
    Game().currentGameState = GameState::MAINMENU;
    Frames(1);
    Game().currentGameState = GameState::STORE;
    Frames(1);
    EXPECT_FALSE(scenery.ActiveSelf());
}

// With three viewpoints the camera goes to the second, the third, the first and the second
// again, a minute a leg, also while the game's time is stopped.
TEST_F(DashboardTest, TheCameraGlidesThroughItsViewpointsAMinuteALeg) {
    engine::Object& camera = *engine::Find("Main Camera");
    auto& glide = *camera.Get<EnvCameraAnimation>();
    engine::Tween::Stop(camera);
    const std::vector<engine::Vec3> points{{0, 10, 0}, {10, 10, 0}, {0, 20, 10}};
    glide.cameraPositions = points;
    glide.currrentPosition = 0;
    camera.GetTransform().SetPosition(points[0]);
    glide.Animate();
    engine::Time::SetTimeScale(0);
    for (int leg : {1, 2, 0, 1}) {
        Frames(30 * 60);
        EXPECT_GT(glm::distance(camera.GetTransform().Position(), points[leg]), 0.5f);
        Frames(30 * 60 + 1);
        EXPECT_LT(glm::distance(camera.GetTransform().Position(), points[leg]), 0.05f) << leg;
    }
    engine::Time::SetTimeScale(1);
}

}  // namespace
