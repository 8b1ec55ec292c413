#include <gtest/gtest.h>

#include "engine/platform/AppEvents.h"
#include "engine/scene/World.h"
#include "services/sdk/OUSingleton.h"

namespace {

struct Keeper : OUSingleton<Keeper> {
    static inline int awakened = 0;
    void OnSingletonAwake() override { ++awakened; }
};
struct Late : OUSingleton<Late> {};

}  // namespace

TEST(OUSingleton, TheFirstInstanceStaysAndALaterCopyGoes) {
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetObject().Name().find("Keeper"), std::string::npos);
    EXPECT_TRUE(first->GetObject().SurvivesSceneLoad());
    engine::World::Get().CreateObject("Copy").Add<Keeper>();
    EXPECT_EQ(engine::World::Get().Find("Copy"), nullptr);  // it went at once
    engine::World::Get().Step();
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(Keeper::awakened, 1);
}

// The app's quitting reaches every singleton type that has made an instance; one gone after it
// is not made again.
TEST(OUSingleton, NothingIsCreatedOnceTheAppQuits) {
    Late* late = Late::Instance();
    ASSERT_NE(late, nullptr);
    engine::AppEvents::Quit();
    engine::World::Get().Destroy(late->GetObject());
    engine::World::Get().Step();
    EXPECT_EQ(Late::Instance(), nullptr);
    EXPECT_EQ(engine::World::Get().FindOfType<Late>(), nullptr);
}
