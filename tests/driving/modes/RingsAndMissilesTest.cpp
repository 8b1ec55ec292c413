// The ring course moves on only through its current ring and colours the next one; the fire
// button spends missiles, opens the panel when there are none and never runs dry in the lesson.

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/rings/Missiles.h"
#include "driving/rings/RingCourse.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace {

using engine::Object;
using engine::World;

// The course keeps the index of its current ring. Passing that ring destroys it and hands the tag
// and a new material to the next one; passing another ring changes nothing.
TEST_F(GameTest, ACourseOfThreeRingsColoursEachNextRingAndIgnoresTheOthers) {
    World& w = World::Get();
    Object& parent = w.CreateObject("Rings");
    auto& course = parent.Add<RingsControl>();
    course.GreenRingMaterial = std::make_shared<engine::Material>();
    course.LastRingMaterial = std::make_shared<engine::Material>();
    // The rings share one material, so a ring is recoloured by being given another material, and
    // the checks compare pointers.
    auto plain = std::make_shared<engine::Material>();
    std::vector<RingHandler*> rings;
    for (int i = 0; i < 3; ++i) {
        Object& ring = w.CreateObject("Ring" + std::to_string(i), &parent);
        ring.Add<engine::MeshRenderer>().material = plain;
        rings.push_back(&ring.Add<RingHandler>());
        course.RingsArray.emplace_back(&ring);
    }
    // The first ring is tagged by hand; from then on the course moves the tag along.
    course.RingsArray[0]->AddTag("GreenRing");
    Object& truck = w.CreateObject("Truck Body");
    auto& body = truck.Add<engine::BoxCollider>();
    Frames(1);
    // Calls the trigger directly, so no physics step is needed, then runs a frame in which a
    // passed ring can be destroyed. The raw pointer to a passed ring is dead afterwards, so no
    // ring may be passed twice.
    auto pass = [&](int i) {
        static_cast<engine::Behaviour*>(rings[size_t(i)])->OnTriggerEnter(body);
        Frames(1);
    };
    pass(1);  // not the current ring: nothing happens
    EXPECT_EQ(course.GreenRing, 0);
    EXPECT_FALSE(course.RingsArray[1]->HasTag("GreenRing"));
    pass(0);
    EXPECT_EQ(course.GreenRing, 1);
    EXPECT_FALSE(course.RingsArray[0]);  // passed rings go
    EXPECT_TRUE(course.RingsArray[1]->HasTag("GreenRing"));
    EXPECT_EQ(course.RingsArray[1]->Get<engine::MeshRenderer>()->material,
              course.GreenRingMaterial);
    // Ring 2 is the last of three (2 == 3 - 1), so it gets the material for the last ring and not
    // the green one.
    pass(1);
    EXPECT_EQ(course.RingsArray[2]->Get<engine::MeshRenderer>()->material, course.LastRingMaterial);
    // The rings spin about their own x axis while the course runs.
    const float before = course.RingsArray[2]->GetTransform().LocalEulerAngles().x;
    Frames(30);
    EXPECT_NE(course.RingsArray[2]->GetTransform().LocalEulerAngles().x, before);
}

class Firing : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Stands in for the real missile with a plain object and counts the launches. It refers to
        // this fixture, and each SetUp registers it again for the new one.
        World::RegisterTemplate("Weapons/Missile", [this](World& w) -> Object& {
            ++fired;
            return w.CreateObject("Missile");
        });
        World& w = World::Get();
        // A place away from the origin, so that a missile left at its default position would be
        // noticed.
        w.CreateObject("FirePoint").GetTransform().SetPosition({1, 2, 3});
        panel = &w.CreateObject("OutOfMissile");
        panel->SetActive(false);
        Object& button = w.CreateObject("btnFire");
        label = &w.CreateObject("Count", &button).Add<engine::Label>();
        fire = &button.Add<FireInput>();
        fire->missileLabel = label;
        fire->buyMissile = panel;
    }
    void TearDown() override {
        // An empty stock leaves the global time scale at 0; unless it is restored, time would
        // stand still in the tests that follow.
        engine::Time::SetTimeScale(1);
        GameTest::TearDown();
    }

    int fired = 0;
    Object* panel = nullptr;
    engine::Label* label = nullptr;
    FireInput* fire = nullptr;
};

TEST_F(Firing, ShotsSpendTheStockAndAnEmptyStockOpensThePanel) {
    struct Case {
        int episode, level, stock;
        int firedAfter, stockAfter;
        bool panelOpen;
    };
    // In episode 1, level 3 a shot takes 3 missiles down to 2 but leaves a single one at 1, so
    // there is always one to fire. Elsewhere 2 becomes 1, and at 0 the click opens the panel and
    // stops time.
    const Case cases[] = {
        {1, 3, 1, 1, 1, false},  // the lesson never runs out
        {1, 3, 3, 1, 2, false},
        {2, 1, 2, 1, 1, false},
        {2, 1, 0, 0, 0, true},  // held, and nothing fired
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.episode) + "." + std::to_string(c.level) + " with " +
                     std::to_string(c.stock));
        UserPrefs::currentEpisode = c.episode;
        UserPrefs::currentLevel = c.level;
        UserPrefs::totalmissile = c.stock;
        fired = 0;
        panel->SetActive(false);
        engine::Time::SetTimeScale(1);
        Frames(1);
        // The stock was changed behind the button's back, so the label has to be refreshed before
        // it is read.
        fire->setMissile();
        EXPECT_EQ(label->text, "x" + std::to_string(c.stock));
        fire->OnClick();
        Frames(1);
        EXPECT_EQ(fired, c.firedAfter);
        EXPECT_EQ(UserPrefs::totalmissile, c.stockAfter);
        EXPECT_EQ(label->text, "x" + std::to_string(c.stockAfter));
        EXPECT_EQ(panel->ActiveSelf(), c.panelOpen);
        // Time stands still exactly when the panel is open.
        EXPECT_EQ(engine::Time::TimeScale(), c.panelOpen ? 0.0f : 1.0f);
        // Nothing is found when the stock was empty. A missile that is found must be destroyed, or
        // the next case could find this one in place of its own; the frame at the start of that
        // case completes the removal.
        if (Object* missile = World::Get().Find("Missile")) {
            EXPECT_EQ(missile->GetTransform().Position(), engine::Vec3(1, 2, 3));
            engine::Destroy(*missile);
        }
    }
}

}  // namespace
