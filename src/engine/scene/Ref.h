#pragma once
/// Typed handles to scene objects and behaviours: an index and a generation, so that a handle
/// reads as empty once its target is destroyed instead of dangling.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// Raised when an empty Ref is used. The engine catches it at the callback, logs it with the
/// behaviour's name and counts it as a fault; the game goes on.
class RefFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Anything a Ref can point at: objects and behaviours.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    uint32_t SlotIndex() const { return slot; }
    uint32_t SlotGeneration() const { return generation; }

    /// Looks a live entity up by its slot; null when the generation no longer matches.
    static Entity* Resolve(uint32_t index, uint32_t generation);

private:
    uint32_t slot;
    uint32_t generation;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit, so a pointer can be handed where a Ref is kept
        if (target) {
            index = target->SlotIndex();
            generation = target->SlotGeneration();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or null once it is gone.
    T* Get() const {
        if (generation == 0) return nullptr;
        return static_cast<T*>(Entity::Resolve(index, generation));
    }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) throw RefFault("use of an empty reference");
        return *target;
    }

    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live entity
};

}  // namespace engine
