// What moves on a course plays the tween that its hurdle's settings describe: a ping-pong waits
// its Delay at each end, which is what lets a vehicle drive onto the ferry while it lies at a
// quay.

#include <gtest/gtest.h>

#include "content/levels/CourseMovers.h"
#include "driving/hurdles/MoveHurdle.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::World;

TEST(CourseMovers, APingPongHurdleWaitsItsDelayAtEachEnd) {
    engine::Tweens tweens;
    World& w = World::Get();
    w.AddSystem(&tweens);
    engine::Object& ferry = w.CreateObject("Ferry");
    auto& run = ferry.Add<MoveHurdle>();
    run.target = &ferry;
    run.method = MoveHurdle::Method::by;
    run.type = MoveHurdle::MethodType::move;
    run.easetype = MoveHurdle::EaseType::linear;
    run.loopType = MoveHurdle::LoopType::pingPong;
    run.ZValue = 4;
    run.duration = 1;
    run.Delay = 0.5f;
    run.startDelay = 0.25f;
    content::PlayHurdle(run);

    struct Case {
        float at;  // seconds since it was started
        float z;
    };
    // Out in [0.25, 1.25], waiting until 1.75, back by 2.75, waiting until 3.25, out again.
    const Case cases[] = {{0.2f, 0},  {0.75f, 2}, {1.3f, 4}, {1.7f, 4},
                          {2.25f, 2}, {3.2f, 0},  {3.75f, 2}};
    double now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        while (now + 1e-4 < c.at) {
            w.Step();
            now += engine::Time::DeltaTime();
        }
        EXPECT_NEAR(ferry.GetTransform().Position().z, c.z, 0.1f);
    }
    w.RemoveSystem(&tweens);
}

}  // namespace
