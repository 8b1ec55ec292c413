/*
 * Runs a debug panel as a two-state machine: waking registers both states and settles in `idle`,
 * and entering `events_gui` falls back to `idle` when no configuration is loaded. While
 * `events_gui` is active, each frame draws the buttons from the current configuration, notes the
 * presses, and emits them after the scroll view is closed.
 */
#include "services/sdk/OUDebugGUI.h"

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/UiSystem.h"
#include "services/sdk/OpalineSdk.h"

namespace {

constexpr float kCanvasHeight = 720;
constexpr float kGapBeforeHide = 10;

}  // namespace

const char* OUStateName(OUDebugGUI::eState state) {
    return state == OUDebugGUI::eState::idle ? "idle" : "events_gui";
}

void OUDebugGUI::OnSingletonAwake() {
    OUSingleton::OnSingletonAwake();
    // Both states go in before the first SetState, which logs an error for any key without one.
    // The null actions become empty functions that the machine skips.
    m_stateMachine.AddState(eState::idle, OUState(nullptr, nullptr, nullptr));
    m_stateMachine.AddState(eState::events_gui, OUState([this] { InitEventsGUI(); },
                                                        [this] { UpdateEventsGUI(); }, nullptr));
    m_stateMachine.SetState(eState::idle);
}

void OUDebugGUI::InitEventsGUI() {
    if (OpalineSdk::LastLoadedConfig()) return;
    engine::log::Error("No config has been loaded");
    // This runs inside the SetState that is entering `events_gui`. That outer call has already
    // stored its key and does nothing after the init action, so `idle` set here stands.
    SetState(eState::idle);
}

void OUDebugGUI::UpdateEventsGUI() {
    auto config = OpalineSdk::LastLoadedConfig();
    if (!config || !engine::Immediate::Exists()) return;
    const engine::Vec2 pixels =
        engine::UiSystem::Exists() ? engine::UiSystem::Instance().ScreenSize() : engine::Vec2(0);
    // Canvas units: the height is fixed and the width follows the screen's shape, so 1920x1080
    // pixels give 720 * 1920 / 1080 = 1280 and a view of 640 by 360. A zero height, as when there
    // is no UiSystem, gives a square canvas instead of a division by zero.
    const float width = pixels.y > 0 ? kCanvasHeight * pixels.x / pixels.y : kCanvasHeight;
    const engine::Vec2 button{0, kCanvasHeight / 10};  // the view's width, a tenth as high
    // Presses act once the view is closed, so that the panel may go idle in the middle of it.
    std::vector<std::string> pressed;
    engine::Immediate::BeginScrollView("OUDebugGUI", {0, 0}, {width / 2, kCanvasHeight / 2},
                                       m_scrollPosition);
    const auto& triggers = config->events.triggers;
    for (size_t i = 0; i < triggers.size(); ++i) {
        // Each button its own, whatever its label: two triggers may name one event.
        const std::string event = triggers[i].event.value_or("");
        if (engine::Immediate::Button(event + "##trigger" + std::to_string(i), button))
            pressed.push_back(event);
    }
    engine::Immediate::Space(kGapBeforeHide);
    const bool hide = engine::Immediate::Button("HIDE GUI", button);
    engine::Immediate::EndScrollView();
    for (const std::string& event : pressed) OpalineSdk::Events::Emit(event);
    if (hide) SetState(eState::idle);
}
