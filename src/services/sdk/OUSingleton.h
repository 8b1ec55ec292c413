#pragma once
/// The services' own singleton base: `Instance` finds the live T in the loaded scenes or creates
/// it on an object named after T's full type name that survives scene loads; a later copy
/// destroys its own object when it is created. Main thread only.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/platform/AppEvents.h"
#include "engine/scene/World.h"

template <class T>
class OUSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!m_instance && !m_isApplicationQuitting) {
            T* found = engine::World::Get().FindOfType<T>();
            if (!found) {
                engine::Object& object = engine::World::Get().CreateObject(FullTypeName());
                m_instance = found = &object.Add<T>();
            }
            m_instance = found;
        }
        return m_instance.Get();
    }
    static void CreateInstance() { Instance(); }
    /// The quit step: from now on nothing more is created.
    static void ApplicationQuitting() { m_isApplicationQuitting = true; }

    static std::string FullTypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? name.get() : typeid(T).name();
    }

protected:
    /// The creation step: the first instance stays and wakes, a later one goes.
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (m_instance && m_instance.Get() != self) {
            engine::World::Get().Destroy(GetObject());
            return;
        }
        m_instance = self;
        GetObject().DontDestroyOnLoad();
        // The quit step, once for T: the app's quitting ends the making of new instances.
        static const bool listening = [] {
            engine::AppEvents::Subscribe([](engine::AppEvents::Kind kind, const std::string&) {
                if (kind == engine::AppEvents::Kind::Quit) ApplicationQuitting();
            });
            return true;
        }();
        (void)listening;
        OnSingletonAwake();
    }
    virtual void OnSingletonAwake() {}

private:
    static inline engine::Ref<T> m_instance;
    static inline bool m_isApplicationQuitting = false;
};
