#pragma once
/// The services' debug panel: one button per event trigger of the loaded configuration, which
/// emits that trigger's event, and "HIDE GUI", in a scroll view over the top left quarter of the
/// screen. It starts hidden (`idle`) and draws nothing there; nothing in the game opens it.

#include "engine/math/Math.h"
#include "services/sdk/OUSingleton.h"
#include "services/sdk/OUStateMachine.h"

class OUDebugGUI : public OUSingleton<OUDebugGUI> {
public:
    enum class eState { idle = 0, events_gui = 1, Count };

    void SetState(eState state) { m_stateMachine.SetState(state); }
    eState State() const { return m_stateMachine.State(); }

private:
    void OnSingletonAwake() override;
    /// The panel's pass, once a frame.
    void OnFrame() override { m_stateMachine.UpdateState(); }
    void InitEventsGUI();
    void UpdateEventsGUI();

    OUStateMachine<eState> m_stateMachine;
    engine::Vec2 m_scrollPosition{0};
};

const char* OUStateName(OUDebugGUI::eState state);
