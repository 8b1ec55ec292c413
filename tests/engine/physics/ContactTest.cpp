#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/RigidBody.h"

using namespace engine;

namespace {

/// Writes down what its object hears, as "enter Name" with the name that the report gives.
class Listener : public Behaviour {
public:
    std::vector<std::string> heard;
    bool throwOnEnter = false;

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), line));
    }

private:
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Name());
        if (throwOnEnter) throw std::runtime_error("listener gave up");
    }
    void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Name()); }
    void OnCollisionEnter(const Collision& c) override {
        heard.push_back("hit " + c.object->Name());
    }
    void OnCollisionExit(const Collision& c) override {
        heard.push_back("left " + c.object->Name());
    }
};

void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step();
}

Object& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
    Object& o = World::Get().CreateObject(name);
    o.GetTransform().SetPosition(position);
    auto& box = o.Add<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return o;
}

class ContactTest : public ::testing::Test {
protected:
    test::FramedPhysics physics;
    int expectedFaults = 0;
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), expectedFaults); }
};

TEST_F(ContactTest, TriggerFollowsTheTrueShapeOfAKinematicBody) {
    Object& zone = World::Get().CreateObject("Zone");
    zone.GetTransform().SetPosition({0, 5, 0});
    zone.Add<SphereCollider>().radius = 1.5f;
    zone.Get<SphereCollider>()->isTrigger = true;
    auto& zoneEars = zone.Add<Listener>();
    zoneEars.SetEnabled(false);  // contacts reach disabled behaviours too

    // A kinematic body whose collider sits on a child, as vehicles have it.
    Object& mover = World::Get().CreateObject("Truck");
    mover.Add<RigidBody>().isKinematic = true;
    Object& shell = Box("Truck Body", {0, 0, 0}, Vec3(0.2f));
    shell.SetParent(&mover, false);
    auto& moverEars = mover.Add<Listener>();

    // In the corner of the sphere's box but outside the sphere: a box test would report it.
    mover.GetTransform().SetPosition({1.3f, 6.3f, 0});
    Frames(5);
    EXPECT_TRUE(zoneEars.heard.empty());

    mover.GetTransform().SetPosition({0.5f, 5, 0});
    Frames(5);
    mover.GetTransform().SetPosition({6, 5, 0});
    Frames(2);

    ASSERT_FALSE(zoneEars.heard.empty());
    EXPECT_EQ(zoneEars.heard.front(), "enter Truck Body");  // the other collider's own object
    EXPECT_EQ(zoneEars.heard.back(), "exit Truck Body");
    EXPECT_EQ(zoneEars.Count("enter Truck Body"), 1);
    EXPECT_GE(zoneEars.Count("stay Truck Body"), 3);
    // The body's object hears it too, from the trigger's side.
    EXPECT_EQ(moverEars.Count("enter Zone"), 1);
    EXPECT_EQ(moverEars.Count("exit Zone"), 1);
}

TEST_F(ContactTest, TriggerSeesARestingBodyAndSendsExitsWhenSwitchedOff) {
    auto& groundEars = Box("Ground", {0, -0.5f, 0}, {20, 1, 20}).Add<Listener>();
    Object& crate = World::Get().CreateObject("Crate");
    crate.GetTransform().SetPosition({0, 0.5f, 0});
    crate.Add<RigidBody>().mass = 10;
    Box("Crate Shell", {0, 0, 0}, Vec3(1)).SetParent(&crate, false);
    auto& crateEars = crate.Add<Listener>();
    Frames(240);
    ASSERT_TRUE(crate.Get<RigidBody>()->IsSleeping());
    EXPECT_EQ(crateEars.Count("hit Ground"), 1);
    EXPECT_EQ(groundEars.Count("hit Crate"), 1);  // a collision names the other body's object

    Object& zone = Box("Zone", {0, 1, 0}, {3, 1, 3}, true);
    auto& zoneEars = zone.Add<Listener>();
    zoneEars.throwOnEnter = true;  // a throwing callback is a fault, and the rest still runs
    expectedFaults = 1;
    Frames(3);
    EXPECT_EQ(zoneEars.Count("enter Crate Shell"), 1);  // a trigger names the collider's
    EXPECT_EQ(zoneEars.Count("stay Crate Shell"), 2);
    EXPECT_EQ(crateEars.Count("enter Zone"), 1);

    zone.SetActive(false);
    EXPECT_EQ(crateEars.Count("exit Zone"), 1);
    Frames(2);
    EXPECT_EQ(crateEars.Count("exit Zone"), 1);
    EXPECT_EQ(crateEars.Count("stay Zone"), 2);
}

TEST_F(ContactTest, LayersThatIgnoreEachOtherNeitherTouchNorTrigger) {
    constexpr int kSensors = 3, kLand = 5, kLoads = 7;
    Physics::IgnoreLayerCollision(kSensors, kLand);
    Physics::IgnoreLayerCollision(kLoads, kLand);
    Physics::IgnoreLayerCollision(kLoads, kLand, false);  // and back
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40}).Get<BoxCollider>()->layer = kLand;
    Box("Post", {6, 1, 0}, Vec3(1));

    // A car's sensor on the ignored layer passes through the ground and still sees the post.
    Object& car = World::Get().CreateObject("Car");
    car.Add<RigidBody>().isKinematic = true;
    Object& sensor = Box("Sensor", {0, 0, 0}, {1, 1, 3}, true);
    sensor.Get<BoxCollider>()->layer = kSensors;
    sensor.SetParent(&car, false);
    auto& ears = sensor.Add<Listener>();
    car.GetTransform().SetPosition({0, 0.2f, 0});
    Frames(3);
    car.GetTransform().SetPosition({6, 0.2f, 0});
    Frames(3);
    EXPECT_EQ(ears.Count("enter Ground"), 0);
    EXPECT_EQ(ears.Count("enter Post"), 1);

    // Of two crates let fall, the one whose only collider ignores the ground falls through it;
    // one with a collider on a layer that still meets it lands.
    auto crate = [&](const std::string& name, float x, const std::vector<int>& layers) -> Object& {
        Object& c = World::Get().CreateObject(name);
        c.GetTransform().SetPosition({x, 2, 10});
        c.Add<RigidBody>().mass = 10;
        for (int layer : layers) {
            Object& shell = Box(name + " Shell", {0, 0, 0}, Vec3(1));
            shell.Get<BoxCollider>()->layer = layer;
            shell.SetParent(&c, false);
        }
        return c;
    };
    Object& through = crate("Ghost", -5, {kSensors});
    Object& held = crate("Crate", 5, {kSensors, kLoads});
    Frames(90);
    EXPECT_LT(through.GetTransform().Position().y, -2);
    EXPECT_NEAR(held.GetTransform().Position().y, 0.5f, 0.1f);
}

TEST_F(ContactTest, RaysPassThroughTriggersUnlessToldAndKeepToTheirMask) {
    constexpr int kWallLayer = 3;
    Box("Wall", {0, 0, 10}, {4, 4, 1}).Get<BoxCollider>()->layer = kWallLayer;
    Box("Gate", {0, 0, 5}, {4, 4, 1}, true);

    struct Case {
        uint32_t mask;
        bool hitTriggers;
        const char* hit;  // null for none
        float distance;
    };
    const Case cases[] = {
        {kAllLayers, false, "Wall", 9.5f},
        {kAllLayers, true, "Gate", 4.5f},
        {kAllLayers & ~(1u << kWallLayer), false, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast({0, 0, 0}, kForward, 50, hit, c.mask, c.hitTriggers);
        ASSERT_EQ(any, c.hit != nullptr) << c.mask << " " << c.hitTriggers;
        if (!any) continue;
        EXPECT_EQ(hit.object->Name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    }

    const auto all = Physics::RaycastAll({0, 0, 0}, kForward, 50, kAllLayers, true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object->Name(), "Gate");
    EXPECT_EQ(all[1].object->Name(), "Wall");

    RaycastHit swept;
    ASSERT_TRUE(Physics::SphereCast({1.8f, 0, 0}, 0.5f, kForward, 50, swept));
    EXPECT_NEAR(swept.distance, 9.0f, 1e-2f);  // the sphere's front meets the wall first
    const Bounds wall = swept.collider->Bounds();
    EXPECT_TRUE(wall.Contains({1.9f, 1.9f, 10.4f}));
    EXPECT_FALSE(wall.Contains({0, 0, 11}));
}

}  // namespace
