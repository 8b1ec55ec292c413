// The first level of the winter pass as the game builds it, drawn: the minimap in the HUD's
// frame and the level-complete popup over the road. Pictures are saved to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "WinterPassFixture.h"
#include "content/levels/Lessons.h"
#include "content/worlds/RoadNetwork.h"
#include "driving/cameras/LevelCameraControl.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hazards/CarRespawn.h"
#include "driving/hazards/Crashes.h"
#include "driving/navigation/MapHandler.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/CameraPathAnimator.h"
#include "hud/FuelTimer.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec4;
using engine::World;

constexpr float kFirstStart = 80;  // metres along the road where level 1 starts
constexpr float kStopAhead = 200;

class WinterEpisode : public DrawnPassTest {
protected:
    /// Loads level 1 and runs until its vehicle is out and its intro flight has begun.
    void LoadLevel() {
        LoadFirstLevel([] {
            auto* intro = World::Get().FindOfType<LevelCameraControl>();
            return intro && intro->animator && GameManager::Instance().CurrentPlayer();
        });
    }

    static Vec4 Pixel(const engine::Image& image, Vec2 at) {
        const int x = static_cast<int>(at.x);
        const int y = image.height - 1 - static_cast<int>(at.y);
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
};

// A blast on the pass: the HUD's try-again panel comes up over the road, its button brings the
// taxi back on the level's start, and it drives off again with everything that follows it.
TEST_F(WinterEpisode, AfterABlastTryAgainGivesTheTaxiBackAndItDrivesOn) {
    LoadLevel();
    ASSERT_TRUE(LevelCameraControl::SkipIntro());
    Frames(60);
    Object* taxi = GameManager::Instance().CurrentPlayer();
    ASSERT_NE(taxi, nullptr);
    CarRespawn* respawn = CarRespawn::Find();
    ASSERT_NE(respawn, nullptr);
    ASSERT_NE(respawn->msg.Get(), nullptr) << "the HUD handed its panel over";
    SmoothFollow::target = nullptr;
    taxi->Get<CarBlast>()->SetEnabled(true);
    respawn->ReSpawnMsg();
    Frames(20);
    Draw("winter-blast.png");
    Frames(3 * 60);
    Object* panel = respawn->msg.Get();
    ASSERT_TRUE(panel->ActiveInHierarchy());
    Draw("winter-try-again.png");
    ui.LayOut();
    const Vec2 at = engine::Widget::Of(*World::Get().Find("btnTryAgain"))->PixelCenter();
    input.InjectTouch(0, engine::Input::Action::Down, at);
    input.InjectTouch(0, engine::Input::Action::Up, at);
    Frames(40);
    EXPECT_FALSE(panel->ActiveInHierarchy());
    Object* again = GameManager::Instance().CurrentPlayer();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, taxi);
    EXPECT_FALSE(UserPrefs::isRespawn);
    EXPECT_EQ(SmoothFollow::target.Get(), again->FindInChildren("EmptyBody"));
    const engine::Vec3 start = again->GetTransform().Position();
    EXPECT_LT(glm::length(start - World::Get().Find("CarPos")->GetTransform().Position()), 1.0f);
    input.InjectKey("W", true);  // the accelerator's key
    Frames(3 * 60);
    input.InjectKey("W", false);
    EXPECT_GT(glm::length(again->GetTransform().Position() - start), 5) << "it drives";
    Draw("winter-respawned.png");
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::GAMEPLAY);
}

// The missile lesson as the pass builds it: the vehicle starts on the lesson's own marker, on
// the centre line rather than the lane's start; the start card holds the game until it is
// tapped; a message trigger stops the game ("col1" bringing its barrier down) or holds the
// vehicle ("col5") until its OK.
TEST_F(WinterEpisode, TheMissileLessonWaitsForItsTapAndItsOks) {
    LoadPassLevel(3, [] {
        auto* intro = World::Get().FindOfType<LevelCameraControl>();
        return intro && intro->animator && GameManager::Instance().CurrentPlayer();
    });
    ASSERT_TRUE(LevelCameraControl::SkipIntro());
    Frames(5);
    EXPECT_EQ(World::Get().Find(content::kLessonStart), nullptr) << "before the camera settles";
    Frames(60);
    Object* car = GameManager::Instance().CurrentPlayer();
    ASSERT_NE(car, nullptr);
    // Across the road: the vehicle has settled on its wheels meanwhile.
    auto across = [&](const char* marker) {
        const engine::Vec3 off =
            car->GetTransform().Position() - World::Get().Find(marker)->GetTransform().Position();
        return glm::length(Vec2(off.x, off.z));
    };
    EXPECT_LT(across("StartMarker"), 0.3f);
    EXPECT_GT(across("CarPos"), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    Draw("lesson-start.png");
    auto tap = [&](const char* name) {
        ui.LayOut();
        Object* control = World::Get().Find(name);
        ASSERT_NE(control, nullptr) << name;
        const Vec2 centre = engine::Widget::Of(*control)->PixelCenter();
        input.InjectTouch(0, engine::Input::Action::Down, centre);
        input.InjectTouch(0, engine::Input::Action::Up, centre);
        Frames(2);
    };
    tap("tap");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(World::Get().Find(content::kLessonStart), nullptr);

    auto* body = car->Get<engine::RigidBody>();
    EXPECT_EQ(World::Get().Find("Hurdle"), nullptr) << "down before its message";
    struct Case {
        const char* name;
        float timeScale;
        bool held;
    };
    for (Case c : {Case{"col4", 0, false}, Case{"col1", 0, false}, Case{"col5", 1, true}}) {
        SCOPED_TRACE(c.name);
        // The trigger brought to the vehicle, as the vehicle driving into it would.
        Object* trigger = World::Get().Find(c.name);
        ASSERT_NE(trigger, nullptr);
        const engine::Vec3 place = trigger->GetTransform().Position();
        trigger->GetTransform().SetPosition(
            car->FindInChildren("Truck Body")->GetTransform().Position());
        Frames(3);
        Object* message = World::Get().Find(std::string(c.name) + "Message");
        ASSERT_NE(message, nullptr);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.timeScale);
        EXPECT_EQ(body->isKinematic, c.held);
        Draw(std::string("lesson-") + c.name + ".png");
        tap("btnLessonOk");
        EXPECT_FALSE(message->ActiveInHierarchy());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
        EXPECT_FALSE(body->isKinematic);
        trigger->GetTransform().SetPosition(place);
        Frames(3);
    }
    EXPECT_NE(World::Get().Find("Hurdle"), nullptr);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::GAMEPLAY);
}

// The map is off while the intro flies (the HUD is hidden), then fills the frame's inside: the
// vehicle's yellow arrow at its centre, the light road under and ahead of it, and none of the
// snowy world, which the main view shows round it.
TEST_F(WinterEpisode, PictureOfTheMinimapWithTheRoadAndTheVehicleInsideItsFrame) {
    LoadLevel();
    Object* view = World::Get().Find("MapCamera");
    ASSERT_NE(view, nullptr);
    auto* map = view->Get<engine::Camera>();
    EXPECT_FALSE(map->Enabled()) << "drawn during the intro";
    MapHandler* stopMarker = World::Get().Find("stopp")->Get<MapHandler>();
    ASSERT_NE(stopMarker, nullptr);
    // A stop far up the road, beyond the map's view.
    const auto* road = World::Get().Find(content::kRoadObject)->Get<content::RoadNetwork>();
    Object& stop = World::Get().CreateObject("Stop");
    stop.GetTransform().SetPosition(road->At(kFirstStart + kStopAhead).position);
    stopMarker->target = &stop;
    ASSERT_TRUE(LevelCameraControl::SkipIntro());
    Frames(30);
    ASSERT_TRUE(map->Enabled());
    const Vec4 place = engine::Widget::Of(*World::Get().Find("MapView"))->PixelRect();
    const Vec4 rect = map->PixelRect();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rect[i], place[i], 0.5f) << i;

    const engine::Image picture = Draw("minimap-level1.png");
    const Vec2 centre(rect.x + rect.z / 2, rect.y + rect.w / 2);
    const Vec4 arrow = Pixel(picture, centre);
    EXPECT_GT(arrow.x, 0.9f);
    EXPECT_GT(arrow.y, 0.6f);
    EXPECT_LT(arrow.z, 0.3f);
    // Just ahead of the arrow's tip the road is light; the map's own ground is dark where the
    // world beside the road is snow.
    const Vec4 ahead = Pixel(picture, centre + Vec2(0, rect.w * 0.12f));
    EXPECT_GT(ahead.x + ahead.y + ahead.z, 2.2f);
    const Vec4 corner = Pixel(picture, Vec2(rect.x + 8, rect.y + 8));
    EXPECT_LT(corner.x + corner.y + corner.z, 1.0f);
    const Vec4 beside = Pixel(picture, Vec2(rect.x + rect.z + 40, rect.y + 8));
    EXPECT_GT(beside.x + beside.y + beside.z, 2.0f) << "the snow beside the map";
    // The stop's green marker, on the map's edge (shown for 0.7 s of every 1.1).
    for (int i = 0; i < 66 && !World::Get().Find("stopp")->Get<engine::MeshRenderer>()->Enabled();
         ++i)
        Frames(1);
    const engine::Image withStop = Draw("minimap-stop.png");
    const engine::Vec3 marker =
        map->WorldToViewportPoint(World::Get().Find("stopp")->GetTransform().Position());
    EXPECT_TRUE(std::abs(marker.x - 0.5f) > 0.44f || std::abs(marker.y - 0.5f) > 0.44f);
    const Vec4 green =
        Pixel(withStop, Vec2(rect.x + marker.x * rect.z, rect.y + marker.y * rect.w));
    EXPECT_GT(green.y, 0.7f);
    EXPECT_LT(green.x, 0.4f);
}

// The popup over the running level, drawn over the dimmed road: the tally of the fuel left, or
// at the episode's end its own panel; the title and Continue in both, and in French too.
TEST_F(WinterEpisode, PicturesOfTheLevelCompletePopupOverTheRoad) {
    struct Case {
        int levelAfter;
        const char* language;
        const char* shot;
        std::vector<std::string> texts;
    } const cases[] = {
        {2, "English", "level-complete.png", {"Level complete", "Fuel left", "37", "Continue"}},
        {12, "English", "episode-complete.png", {"Level complete", "Continue"}},
        {2,
         "French",
         "level-complete-fr.png",
         {"Niveau terminé", "Carburant restant", "Continuer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        engine::Localization::SetLanguage(c.language);
        LoadLevel();
        ASSERT_TRUE(LevelCameraControl::SkipIntro());
        Frames(30);
        World::Get().Find("time")->Get<FuelTimer>()->time = 37.5f;
        Frames(1);
        const int before = UserPrefs::totalCoins;
        UserPrefs::currentLevel = c.levelAfter;
        GameManager::Instance().ChangeState(GameManager::GameState::LEVELCOMPLETE);
        Frames(60 * 3);
        ASSERT_NE(World::Get().Find("LevelComplete"), nullptr);
        EXPECT_EQ(UserPrefs::totalCoins, before + 250 + 37);
        const auto texts = ui.Texts();
        for (const std::string& text : c.texts)
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        bool tappable = false;
        for (const auto& control : ui.Tappables())
            tappable |= control.object->Name() == "btnContinue";
        EXPECT_TRUE(tappable);
        Draw(c.shot);
    }
}

}  // namespace
