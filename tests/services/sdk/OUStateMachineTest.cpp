#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/UiSystem.h"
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

// The panel in a world with input, the widget system and the immediate-mode screens, on a
// 1280 x 720 screen (a canvas unit is a pixel).
class DebugPanel : public ServicesTest {
protected:
    DebugPanel() : ui(input), screens(input) {}
    void SetUp() override {
        ServicesTest::SetUp();
        for (engine::System* system : Systems()) engine::World::Get().AddSystem(system);
        input.SetWindowSize(1280, 720, 1280, 720);
        ui.SetScreenSize({1280, 720});
    }
    void TearDown() override {
        for (engine::System* system : Systems()) engine::World::Get().RemoveSystem(system);
        ServicesTest::TearDown();
    }
    std::vector<engine::System*> Systems() { return {&input, &ui, &screens}; }
    /// A tap `fromTop` units below the top of the screen, inside the panel's left half.
    void Tap(float fromTop) {
        input.InjectTouch(0, engine::Input::Action::Down, {100, 720 - fromTop});
        input.InjectTouch(0, engine::Input::Action::Up, {100, 720 - fromTop});
        Settle(3);
    }
    bool Drawn() const {
        engine::DrawList2D list;
        screens.BuildDrawList(list);
        return !list.commands.empty();
    }

    engine::Input input;
    engine::UiSystem ui;
    engine::Immediate screens;
};

TEST_F(DebugPanel, FallsBackToIdleWithoutAConfiguration) {
    OUDebugGUI* panel = OUDebugGUI::Instance();
    ASSERT_NE(panel, nullptr);
    int errors = engine::log::ErrorCount();
    panel->SetState(OUDebugGUI::eState::events_gui);
    EXPECT_EQ(panel->State(), OUDebugGUI::eState::idle);
    EXPECT_EQ(engine::log::LastError(), "No config has been loaded");
    EXPECT_EQ(engine::log::ErrorCount() - errors, 1);
    Settle(2);
    EXPECT_FALSE(Drawn());
}

// One button a tenth of the screen high per trigger, in order, then a gap and "HIDE GUI": a
// trigger's button emits its event, and "HIDE GUI" (first of all without triggers) puts the
// panel away.
TEST_F(DebugPanel, TriggerButtonsEmitTheirEventsAndHideGuiPutsThePanelAway) {
    constexpr float kFirstButton = 44, kPitch = 76, kHideWithoutTriggers = 58;
    EventLog log;
    log.Listen({"debug_overlay", "level_complete_ad"});
    const struct {
        std::string config;
        std::vector<std::string> events;
    } cases[] = {{ShippedConfig(), {"debug_overlay", "level_complete_ad"}},
                 {ConfigWith({{"events", {{"triggers", nlohmann::json::array()}}}}), {}}};
    OUDebugGUI* panel = OUDebugGUI::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events.size());
        ASSERT_TRUE(OpalineSdk::LoadConfig(c.config));
        panel->SetState(OUDebugGUI::eState::events_gui);
        Settle(2);
        EXPECT_TRUE(Drawn());
        for (size_t i = 0; i < c.events.size(); ++i) {
            log.heard.clear();
            Tap(kFirstButton + kPitch * static_cast<float>(i));
            ASSERT_TRUE(Pump([&] { return !log.heard.empty(); }));
            EXPECT_EQ(log.heard, std::vector<std::string>{c.events[i]});
            EXPECT_EQ(panel->State(), OUDebugGUI::eState::events_gui);
        }
        Tap(kHideWithoutTriggers + kPitch * static_cast<float>(c.events.size()));
        EXPECT_EQ(panel->State(), OUDebugGUI::eState::idle);
        Settle(2);
        EXPECT_FALSE(Drawn());
    }
}
