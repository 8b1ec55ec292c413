#pragma once
/// The base of the game's long-lived managers: one instance per manager type, reached anywhere as
/// T::Instance(), kept across every scene load. The first instance wins; a copy that a later
/// scene brings along destroys itself when it is created.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

template <class T>
class SingeltonBase : public engine::Behaviour {
public:
    /// The live instance: the registered one, else the first active one in the loaded scenes,
    /// else a fresh one on a hidden object (with its content-set fields empty).
    static T& Instance() {
        if (T* registered = _instance.Get()) return *registered;
        if (T* found = engine::World::Get().FindOfType<T>()) {
            _instance = found;
            return *found;
        }
        engine::Object& holder = engine::World::Get().CreateObject(kHolderName);
        holder.hidden = true;
        T& created = holder.Add<T>();
        _instance = &created;
        holder.DontDestroyOnLoad();
        return created;
    }
    /// Whether an instance is registered, without creating one.
    static bool Exists() { return static_cast<bool>(_instance); }

protected:
    /// The creation step: survive scene loads; register, or destroy this later duplicate.
    void OnCreate() override {
        GetObject().Root().DontDestroyOnLoad();
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = self;
        } else if (_instance.Get() != self) {
            engine::World::Get().Destroy(GetObject());
        }
    }

    static inline engine::Ref<T> _instance;

private:
    static constexpr const char* kHolderName = "SingeltonHolder";  // hidden: never found by name
};
