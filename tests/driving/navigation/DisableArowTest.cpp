// Arrows on the road that go by themselves: only with autoDisable, and only after six seconds.

#include "core/GameTestSupport.h"
#include "driving/navigation/DisableArow.h"

namespace {

TEST_F(GameTest, ArrowsGoSixSecondsAfterTheyStartOnlyWithAutoDisable) {
    for (bool autoDisable : {true, false}) {
        SCOPED_TRACE(autoDisable ? "autoDisable" : "kept");
        engine::Object& arrows = engine::World::Get().CreateObject("Arrows");
        arrows.Add<DisableArow>().autoDisable = autoDisable;
        Frames(6 * 60 - 5);
        EXPECT_TRUE(arrows.ActiveSelf());
        Frames(10);
        EXPECT_EQ(arrows.ActiveSelf(), !autoDisable);
        engine::World::Get().Destroy(arrows);
        Frames(1);
    }
}

}  // namespace
