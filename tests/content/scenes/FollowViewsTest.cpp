// The views that leave the vehicle on the real levels: the thief seen from behind while he waits
// for the player, and the next bay shown after each bay parked in. Pictures are saved to be
// looked at.

#include <gtest/gtest.h>

#include <string>

#include "WinterPassFixture.h"
#include "driving/cameras/LevelCameraControl.h"
#include "driving/followcams/FollowCameras.h"
#include "driving/followcams/NextBayView.h"
#include "driving/navigation/ArrowDirection.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widget.h"

namespace {

using engine::Camera;
using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

class FollowViews : public DrawnPassTest {
protected:
    /// Loads a level, skips its intro flight and runs until its vehicle is out.
    static void Load(int episode, int level, const char* scene) {
        UserPrefs::currentEpisode = episode;
        UserPrefs::currentLevel = level;
        World::Get().LoadScene(scene);
        GameManager::Instance().ChangeState(GameState::GAMEPLAY);
        GameManager::Instance().RateUsCount = 0;
        for (int i = 0; i < 10 && !GameManager::Instance().CurrentPlayer(); ++i) Frames(1);
        ASSERT_NE(GameManager::Instance().CurrentPlayer(), nullptr);
        ASSERT_TRUE(LevelCameraControl::SkipIntro());
        Frames(2);
    }

    /// Runs until the game is in `state`, for `seconds` at most.
    static bool RunUntil(GameState state, float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (GameManager::Instance().currentGameState == state) return true;
            Frames(1);
        }
        return GameManager::Instance().currentGameState == state;
    }

    static bool InView(const Camera& camera, Vec3 point) {
        const Vec3 p = camera.WorldToViewportPoint(point);
        return p.z > 0 && p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1;
    }

    static Camera* MainLens() { return World::Get().Find("Main Camera")->Get<Camera>(); }
};

// The first chase: when the thief stops at his wait point the picture is his car from just
// behind, 5.5 m back along the world z axis, until the player goes on.
TEST_F(FollowViews, WhileTheThiefWaitsTheViewIsBehindHimAndTheChaseViewComesBackAfter) {
    Load(3, 1, Constants::SCENE_EPISODE3);
    Object* view = World::Get().Find("ThiefCamera");
    ASSERT_NE(view, nullptr);
    Camera* lens = view->Get<Camera>();
    Draw("chase-before-wait.png");
    EXPECT_FALSE(lens->Enabled()) << "shown before the thief waits";

    ASSERT_TRUE(RunUntil(GameState::WAIT, 20));
    Frames(2);
    Object* point = World::Get().Find("EmptyBodyThief");
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(lens->Enabled());
    EXPECT_GT(lens->depth, MainLens()->depth);
    const Vec3 behind = point->GetTransform().Position() - Vec3(0, 0, SmoothFollowThief::kBehind);
    EXPECT_LT(glm::distance(view->GetTransform().Position(), behind), 0.01f);
    EXPECT_TRUE(InView(*lens, World::Get().Find("ThiefCar")->GetTransform().Position()));
    Draw("chase-thief-waits.png");

    // The instructions' continue hands the road back, and with it the chase camera's view.
    ui.LayOut();
    const engine::Vec2 at = engine::Widget::Of(*World::Get().Find("btnContinue"))->PixelCenter();
    input.InjectTouch(0, engine::Input::Action::Down, at);
    input.InjectTouch(0, engine::Input::Action::Up, at);
    Frames(4);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameState::GAMEPLAY);
    EXPECT_FALSE(lens->Enabled());
    EXPECT_TRUE(MainLens()->Enabled());
    Draw("chase-after-wait.png");
    EXPECT_EQ(World::Get().Faults(), 0);
}

// The parking level of the pass: the first bay parked in, the game holds while the view shows
// the ball over the second bay and rests on it, then the view is back on the car and the level
// goes on; after the second the ball is shown over the third, and after that it is gone.
TEST_F(FollowViews, AfterEachBayTheViewShowsTheNextAndComesBack) {
    Load(1, 7, Constants::SCENE_EPISODE1);
    Object* view = World::Get().Find("BayCamera");
    ASSERT_NE(view, nullptr);
    Camera* lens = view->Get<Camera>();
    auto* follow = view->Get<SmoothFollowNew>();
    Object* ball = World::Get().FindWithTag("Ball");
    ASSERT_NE(ball, nullptr);
    Object* body = GameManager::Instance().CurrentPlayer()->FindInChildren("EmptyBody");
    Frames(60);
    EXPECT_FALSE(lens->Enabled());

    for (int bay = 2; bay <= 3; ++bay) {
        SCOPED_TRACE("bay " + std::to_string(bay));
        // As the vehicle's controller does once a bay has been held long enough.
        ASSERT_TRUE(ArrowDirection::NextCheckPoint());
        Frames(int(NextBayView::kAfterParking * 60) + 2);
        ASSERT_EQ(GameManager::Instance().currentGameState, GameState::DUMMYSTATE);
        EXPECT_TRUE(lens->Enabled());
        EXPECT_EQ(follow->target.Get(), ball);
        Object* next = World::Get().Find("Bay" + std::to_string(bay));
        EXPECT_LT(
            glm::distance(ball->GetTransform().Position(),
                          next->GetTransform().Position() + Vec3(0, NextBayView::kBallAbove, 0)),
            0.01f);
        EXPECT_TRUE(ball->Get<engine::MeshRenderer>()->Enabled());

        Frames(int(NextBayView::kTurnToBall * 60) + 2);
        EXPECT_TRUE(follow->isSpacePoint);
        EXPECT_TRUE(InView(*lens, next->GetTransform().Position()));
        const Vec3 resting = view->GetTransform().Position();
        Draw("parking-shows-bay" + std::to_string(bay) + ".png");
        Frames(30);
        EXPECT_EQ(view->GetTransform().Position(), resting) << "the view moved while it rests";

        // The rest of the rest, then half a second later the view is back on the vehicle and
        // the game goes on.
        Frames(int(NextBayView::kRestOnBall * 60) + 2);
        EXPECT_EQ(GameManager::Instance().currentGameState, GameState::GAMEPLAY);
        EXPECT_FALSE(lens->Enabled());
        EXPECT_EQ(follow->target.Get(), body);
        // A second on, the ball is set straight for its next showing, or gone after the last.
        Frames(62);
        if (bay < 3)
            EXPECT_NEAR(ball->GetTransform().LocalEulerAngles().y, 0, 1e-3f);
        else
            EXPECT_EQ(World::Get().FindWithTag("Ball"), nullptr) << "outlived the last showing";
    }
    Draw("parking-back-on-the-car.png");
    EXPECT_EQ(World::Get().Faults(), 0);
}

}  // namespace
