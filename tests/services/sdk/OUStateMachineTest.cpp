#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "engine/platform/Log.h"
#include "services/sdk/OUDebugGUI.h"
#include "services/sdk/OUStateMachine.h"

namespace {

enum class Light { red, amber, green, Count };
const char* OUStateName(Light l) {
    return l == Light::red ? "red" : l == Light::amber ? "amber" : "green";
}

}  // namespace

TEST(OUStateMachine, RunsTheActionsOfEachChangeAndWarnsOnceOfMissingStates) {
    std::vector<std::string> calls;
    OUStateMachine<Light> machine;
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.UpdateState();  // nothing before the first SetState
    machine.AddState(Light::red, OUState([&] { calls.emplace_back("red+"); },
                                         [&] { calls.emplace_back("red~"); },
                                         [&] { calls.emplace_back("red-"); }));
    machine.AddState(Light::green,
                     OUState([&] { calls.emplace_back("green+"); }, nullptr, nullptr));
    int errors = engine::log::ErrorCount();
    machine.SetState(Light::red);
    EXPECT_EQ(engine::log::ErrorCount() - errors, 1);
    EXPECT_NE(engine::log::LastError().find("amber"), std::string::npos);
    machine.UpdateState();
    machine.SetState(Light::red);  // the same key again leaves and enters again
    machine.SetState(Light::green);
    machine.UpdateState();
    EXPECT_EQ(engine::log::ErrorCount() - errors, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"red+", "red~", "red-", "red+", "red-", "green+"}));
    EXPECT_EQ(machine.State(), Light::green);
}

class DebugPanel : public ServicesTest {};

TEST_F(DebugPanel, FallsBackToIdleWithoutAConfiguration) {
    OUDebugGUI* panel = OUDebugGUI::Instance();
    ASSERT_NE(panel, nullptr);
    int errors = engine::log::ErrorCount();
    panel->SetState(OUDebugGUI::eState::events_gui);
    EXPECT_EQ(panel->State(), OUDebugGUI::eState::idle);
    EXPECT_EQ(engine::log::LastError(), "No config has been loaded");
    EXPECT_EQ(engine::log::ErrorCount() - errors, 1);
}

TEST_F(DebugPanel, ATriggerButtonEmitsItsEvent) {
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    OUDebugGUI* panel = OUDebugGUI::Instance();
    panel->SetState(OUDebugGUI::eState::events_gui);
    // Entering the panel shows the overlay with its buttons: one per trigger, and HIDE GUI.
    ASSERT_TRUE(Pump([] {
        OpalineSdk::Host::Frame(0, 1280, 720);
        return !Card("overlay").is_null() && Card("overlay")["buttons"].size() == 3;
    }));
    EventLog log;
    log.Listen({"level_complete_ad"});
    ASSERT_TRUE(TapButton("level_complete_ad"));
    ASSERT_TRUE(Pump([&] { return log.Heard("level_complete_ad"); }));
    ASSERT_TRUE(TapButton("HIDE GUI"));
    ASSERT_TRUE(Pump([&] {
        OpalineSdk::Host::Frame(0, 1280, 720);
        return panel->State() == OUDebugGUI::eState::idle && Card("overlay").is_null();
    }));
}
