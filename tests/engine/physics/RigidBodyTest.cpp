/*
 * Pushes, drags and drops bodies in a stepped physics world and compares their motion with values
 * worked out by hand. Most tests use floating balls without gravity, set well apart so that they
 * don't touch, and let one Step pass before a push and one after it before reading the velocity.
 * The last test lets a kinematic box, moved through its object, shove a crate along the ground.
 * After each test the fixture also requires that the World counted no faults.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/RigidBody.h"

using namespace engine;

namespace {

// Not 1, so that modes that divide by the mass give other results than those that don't.
constexpr float kMass = 2;

/// A floating ball: a body of kMass without gravity or drag, far from everything.
RigidBody& Ball(Vec3 position = Vec3(0)) {
    Object& o = World::Get().CreateObject("Ball");
    o.GetTransform().SetPosition(position);
    o.Add<SphereCollider>();
    auto& body = o.Add<RigidBody>();
    body.mass = kMass;
    body.useGravity = false;
    body.angularDrag = 0;
    return body;
}

class RigidBodyTest : public ::testing::Test {
protected:
    test::FramedPhysics physics;
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }
};

TEST_F(RigidBodyTest, ForceModesChangeTheVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after pushing with 10 along x before one step
    };
    // At 60 steps a second a push of 10 on mass 2 gives about 0.083, 0.167, 5 and 10: the first
    // two act for one step, the last two at once, and Force and Impulse are divided by the mass.
    const Case cases[] = {
        {ForceMode::Force, 10 / kMass * kFrameSeconds},
        {ForceMode::Acceleration, 10 * kFrameSeconds},
        {ForceMode::Impulse, 10 / kMass},
        {ForceMode::VelocityChange, 10},
    };
    float x = 0;
    for (const Case& c : cases) {
        RigidBody& body = Ball({x += 10, 100, 0});
        World::Get().Step();
        body.AddForce({10, 0, 0}, c.mode);
        World::Get().Step();
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        World::Get().Destroy(body.GetObject());
    }
}

TEST_F(RigidBodyTest, GravityConstantForceAndDragMoveTheObject) {
    RigidBody& falling = Ball({0, 100, 0});
    falling.useGravity = true;
    RigidBody& pushed = Ball({10, 100, 0});
    // The force equals the mass in number, so the mass cancels out.
    pushed.constantForce = {kMass, 0, 0};  // 1 m/s² along x
    RigidBody& dragged = Ball({20, 100, 0});
    dragged.drag = 1;
    for (int i = 0; i < 60; ++i) World::Get().Step();  // one second
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 1e-3f);
    // The exact fall is 4.905, but 60 steps that add the speed before they move give about 4.99,
    // hence the wide tolerance.
    EXPECT_NEAR(falling.GetTransform().Position().y, 100 - 9.81f / 2, 0.1f);
    EXPECT_NEAR(pushed.Velocity().x, 1, 1e-3f);

    dragged.SetVelocity({10, 0, 0});
    for (int i = 0; i < 60; ++i) World::Get().Step();
    // 10 * e^-1 is 3.68; the bounds of 4 and 3.33 leave room for how drag is applied per step.
    EXPECT_LT(dragged.Velocity().x, 10 / 2.5f);  // about e^-1 of it is left after a second
    EXPECT_GT(dragged.Velocity().x, 10 / 3.0f);
}

TEST_F(RigidBodyTest, ForcesOffTheCentreOfMassTurnTheBody) {
    RigidBody& centred = Ball({0, 100, 0});
    RigidBody& shifted = Ball({10, 100, 0});
    // Raises the centre of mass to the very point pushed below, so the lever arm is 0 there and
    // 0.5 for the other ball.
    shifted.centerOfMass = {0, 0.5f, 0};
    World::Get().Step();
    for (RigidBody* b : {&centred, &shifted})
        b->AddForceAtPosition({0, 0, 10}, b->GetTransform().Position() + Vec3(0, 0.5f, 0),
                              ForceMode::Impulse);
    World::Get().Step();
    EXPECT_NEAR(glm::length(shifted.AngularVelocity()), 0, 1e-4f);  // pushed through its centre
    EXPECT_GT(glm::length(centred.AngularVelocity()), 1);
}

TEST_F(RigidBodyTest, ExplosionPushesAwayWithinItsRadius) {
    // The balls lie 2, 5 and 20 from the blast at (0, 100, 0), whose radius is 10, so the third
    // must not move at all.
    RigidBody& near = Ball({2, 100, 0});
    RigidBody& far = Ball({-5, 100, 0});
    RigidBody& beyond = Ball({0, 100, 20});
    World::Get().Step();
    for (RigidBody* b : {&near, &far, &beyond})
        b->AddExplosionForce(100, {0, 100, 0}, 10, 0, ForceMode::Impulse);
    World::Get().Step();
    EXPECT_GT(near.Velocity().x, 0);
    EXPECT_LT(far.Velocity().x, 0);
    EXPECT_GT(near.Velocity().x, -far.Velocity().x);  // weaker further out
    EXPECT_EQ(beyond.Velocity(), Vec3(0));
}

TEST_F(RigidBodyTest, KinematicBodyFollowsItsObjectAndPushesOthers) {
    Object& ground = World::Get().CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>().size = {40, 1, 40};
    Object& crate = World::Get().CreateObject("Crate");
    crate.GetTransform().SetPosition({0, 0.5f, 0});
    crate.Add<BoxCollider>();
    crate.Add<RigidBody>();
    Object& pusher = World::Get().CreateObject("Pusher");
    pusher.GetTransform().SetPosition({-3, 0.5f, 0});
    pusher.Add<BoxCollider>();
    pusher.Add<RigidBody>().isKinematic = true;
    // Lets the crate come to rest before anything touches it.
    for (int i = 0; i < 60; ++i) World::Get().Step();

    for (int i = 0; i < 120; ++i) {  // 2 m/s for two seconds
        // 2/60 a step for 120 steps is 4, which takes the pusher from -3 to 1.
        pusher.GetTransform().Translate({2 * kFrameSeconds, 0, 0}, true);
        World::Get().Step();
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 1, 1e-4f);  // the body never fought it
    EXPECT_GT(crate.GetTransform().Position().x, 1.5f);         // pushed out of the way
    RaycastHit hit;
    // The ray asks the physics world, not the transform: it falls at x = 1, where the pusher's
    // collider must now be.
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, -kUp, 10, hit));
    EXPECT_EQ(hit.object, &pusher);  // the Bullet body went where the object did
}

}  // namespace
