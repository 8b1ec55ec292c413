#include "services/sdk/OUDebugGUI.h"

#include "engine/platform/Log.h"
#include "services/sdk/OpalineSdk.h"

const char* OUStateName(OUDebugGUI::eState state) {
    return state == OUDebugGUI::eState::idle ? "idle" : "events_gui";
}

void OUDebugGUI::OnSingletonAwake() {
    OUSingleton::OnSingletonAwake();
    m_stateMachine.AddState(eState::idle, OUState(nullptr, nullptr, nullptr));
    m_stateMachine.AddState(eState::events_gui,
                            OUState([this] { InitEventsGUI(); }, [this] { UpdateEventsGUI(); },
                                    [] { OpalineSdk::Debug::Hide(); }));
    m_stateMachine.SetState(eState::idle);
}

void OUDebugGUI::InitEventsGUI() {
    if (!OpalineSdk::LastLoadedConfig()) {
        engine::log::Error("No config has been loaded");
        SetState(eState::idle);
        return;
    }
    OpalineSdk::Debug::Show();
}

void OUDebugGUI::UpdateEventsGUI() {
    auto config = OpalineSdk::LastLoadedConfig();
    if (!config) return;
    for (const auto& trigger : config->events.triggers)
        if (trigger.event && OpalineSdk::Debug::ImGuiButton(*trigger.event))
            OpalineSdk::Events::Emit(*trigger.event);
    if (OpalineSdk::Debug::ImGuiButton("HIDE GUI")) SetState(eState::idle);
}
