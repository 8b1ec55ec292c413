#pragma once
/// A scene object: a name, tags, a transform, children and the behaviours attached to it.
/// Objects belong to the World, which creates and destroys them.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Behaviour;

class Object : public Entity {
public:
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName);

    // Tags: an object may carry several.
    void AddTag(std::string_view tag);
    void RemoveTag(std::string_view tag);
    bool HasTag(std::string_view tag) const;
    const std::vector<std::string>& Tags() const { return tags; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    // Hierarchy.
    Object* Parent() const { return parent; }
    /// Re-parents; with `keepWorld` the world position, rotation and scale stay as they were.
    void SetParent(Object* newParent, bool keepWorld = true);
    const std::vector<Object*>& Children() const { return children; }
    /// The direct child of that name, or null.
    Object* Child(std::string_view childName) const;
    /// The first object of that name at or below this one, depth first.
    Object* FindInChildren(std::string_view childName);
    Object& Root();

    // Activity.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Kept across scene changes (only a root object can be).
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const { return survivesLoad; }
    /// Hidden objects are left out of what is drawn and of look-ups by name.
    bool hidden = false;

    uint64_t CreationOrder() const { return creationOrder; }
    bool IsDestroyed() const { return destroyPending; }

    // Behaviours.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        Attach(std::move(behaviour), typeid(T));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& b : behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) {
        if (includeInactive || activeInHierarchy)
            if (auto* t = Get<T>()) return t;
        for (Object* child : children)
            if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& b : behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        for (Object* child : children) child->GetAllInChildren(out, includeInactive);
    }
    template <class T>
    T* GetInParent() {
        for (Object* o = this; o; o = o->parent)
            if (auto* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

private:
    friend class World;
    friend class Behaviour;
    Object(std::string name, uint64_t creationOrder);
    void Attach(std::unique_ptr<Behaviour> behaviour, std::type_index type);
    void UpdateActiveInHierarchy(bool parentActive);
    void DetachFromParent();

    std::string name;
    std::vector<std::string> tags;
    Transform transform{*this};
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    uint64_t creationOrder;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool survivesLoad = false;
    bool destroyPending = false;
    bool buried = false;  // its destruction has run; freed once the batch it is in is swept
};

}  // namespace engine
