#pragma once
/// The base of everything attached to an object: game behaviours and the engine's own
/// components (renderers, colliders, widgets, sources).
///
/// Life: OnCreate (once, when its object is first active, its fields already set) -> OnEnable ->
/// OnStart (once, before its first frame) -> OnPhysicsStep / OnFrame / OnLateFrame ... ->
/// OnDisable -> OnDestroy. A disabled behaviour still gets contacts.

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
struct Collision;

/// The one argument of a message sent by name.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

class Behaviour : public Entity {
public:
    ~Behaviour() override;

    Object& GetObject() const { return *owner; }
    Transform& GetTransform() const { return owner->GetTransform(); }
    const std::string& Name() const { return owner->Name(); }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on an active object.
    bool IsActiveAndEnabled() const { return enabled && owner->ActiveInHierarchy(); }

    /// The class name, for logs, faults and the playtest status.
    std::string TypeName() const;

    // Routines and delayed calls, owned by this behaviour.
    /// Runs the routine up to its first wait at once, then once per frame.
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();
    uint64_t Invoke(float seconds, std::function<void()> call, bool unscaled = false);
    uint64_t InvokeRepeating(float delay, float interval, std::function<void()> call);
    void CancelInvoke(uint64_t id);
    void CancelAllInvokes();
    bool IsInvoking() const;

    // Messages by name: only those that really cross between unrelated behaviours.
    void OnMessage(std::string name, std::function<void(const MessageArg&)> handler);
    bool HandlesMessage(std::string_view name) const;
    void ReceiveMessage(std::string_view name, const MessageArg& arg);

    // Contacts, delivered after the physics step.
    // The defaults note that the class has none of its own, so that contacts pass it by.
    virtual void OnTriggerEnter(Collider&) { lacks |= kLacksTriggerEnter; }
    virtual void OnTriggerStay(Collider&) { lacks |= kLacksTriggerStay; }
    virtual void OnTriggerExit(Collider&) { lacks |= kLacksTriggerExit; }
    virtual void OnCollisionEnter(const Collision&) { lacks |= kLacksCollisionEnter; }
    virtual void OnCollisionStay(const Collision&) { lacks |= kLacksCollisionStay; }
    virtual void OnCollisionExit(const Collision&) { lacks |= kLacksCollisionExit; }

    // Callbacks that a class may lack, as bits.
    static constexpr uint16_t kLacksPhysicsStep = 1, kLacksFrame = 2, kLacksLateFrame = 4;
    static constexpr uint16_t kLacksTriggerEnter = 8, kLacksTriggerStay = 16,
                              kLacksTriggerExit = 32, kLacksCollisionEnter = 64,
                              kLacksCollisionStay = 128, kLacksCollisionExit = 256;
    /// Whether the class was found to have none of its own of the callback (a kLacks bit).
    bool Lacks(uint16_t callback) const { return lacks & callback; }

protected:
    Behaviour() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The frame's callbacks: the defaults note that the class has none of its own, so that the
    // frame passes it by from then on.
    virtual void OnPhysicsStep() { lacks |= kLacksPhysicsStep; }
    virtual void OnFrame() { lacks |= kLacksFrame; }
    virtual void OnLateFrame() { lacks |= kLacksLateFrame; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class Object;

    struct RunningRoutine {
        uint64_t id;
        Routine routine;
        bool stopped = false;  // erased once nothing runs it
    };
    struct DelayedCall {
        uint64_t id;
        double due;
        float interval;  // 0 for a single call
        bool unscaled;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct MessageHandler {
        std::string name;
        std::function<void(const MessageArg&)> handler;
    };

    /// A new routine or delayed call's id; the first puts this behaviour on the world's list of
    /// those with timed work.
    uint64_t NextTimedId();

    Object* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool destroyed = false;
    bool awake = false;  // in the world's list of behaviours on active objects
    uint16_t lacks = 0;  // the callbacks found to be the defaults
    uint64_t creationOrder = 0;
    uint64_t nextId = 1;
    // Lists, so that a routine or call may start others while it runs.
    std::list<RunningRoutine> routines;
    std::list<DelayedCall> invokes;
    std::vector<MessageHandler> messages;
};

}  // namespace engine
