#pragma once
/// A state machine keyed by an enumeration: each key has a state of three optional actions
/// (entered, every update, left), and the machine knows since when its state is active.
///
/// E lists its values from 0 up to a last `Count`, and may offer `const char* OUStateName(E)`
/// (found by argument lookup) for the log.

#include <functional>
#include <map>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

struct OUState {
    using Action = std::function<void()>;
    OUState(Action init, Action update, Action finalize)
        : InitMethod(std::move(init)),
          UpdateMethod(std::move(update)),
          FinalizeMethod(std::move(finalize)) {}

    Action InitMethod;
    Action UpdateMethod;
    Action FinalizeMethod;
};

template <class E>
class OUStateMachine {
public:
    void AddState(E key, OUState state) { m_states.insert_or_assign(key, std::move(state)); }

    void SetState(E key) {
        if (m_setStateCount <= 0) {
            for (int v = 0; v < static_cast<int>(E::Count); ++v)
                if (!m_states.count(static_cast<E>(v)))
                    engine::log::Error("Missing OUState for OUStateMachine state:{}",
                                       Name(static_cast<E>(v)));
        } else if (const OUState* current = CurrentState(); current && current->FinalizeMethod) {
            current->FinalizeMethod();
        }
        ++m_setStateCount;
        m_stateInitTime = static_cast<float>(engine::Time::RealNow());
        m_currentState = key;
        if (const OUState* state = CurrentState(); state && state->InitMethod) state->InitMethod();
    }

    void UpdateState() {
        if (m_setStateCount <= 0) return;
        if (const OUState* state = CurrentState(); state && state->UpdateMethod)
            state->UpdateMethod();
    }

    E State() const { return m_currentState; }
    /// None before the first SetState.
    const OUState* CurrentState() const {
        if (m_setStateCount <= 0) return nullptr;
        auto it = m_states.find(m_currentState);
        return it == m_states.end() ? nullptr : &it->second;
    }
    float StateInitTime() const { return m_stateInitTime; }
    float StateActiveTime() const {
        return static_cast<float>(engine::Time::RealNow()) - m_stateInitTime;
    }

private:
    static std::string Name(E value) {
        if constexpr (requires { OUStateName(value); })
            return OUStateName(value);
        else
            return std::to_string(static_cast<int>(value));
    }

    E m_currentState{};
    std::map<E, OUState> m_states;
    int m_setStateCount = 0;
    float m_stateInitTime = 0;
};
