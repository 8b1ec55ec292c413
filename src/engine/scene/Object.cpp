/*
 * Keeps an object's name, tags, place in the hierarchy and activity in step with the World. Name
 * and tag changes are wrapped in Unregister and Register, while SetActive and SetParent both end
 * in UpdateActiveInHierarchy, which carries the new state down the tree and reports each change.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace engine {

Object::Object(std::string objectName, uint64_t order)
    : name(std::move(objectName)), creationOrder(order) {}

// Defined here because destroying the behaviours needs the complete Behaviour type, which the
// header only declares.
Object::~Object() = default;

void Object::SetName(std::string newName) {
    World& world = World::Get();
    // The World must see the old name when it removes the object and the new one when it adds it
    // again.
    world.Unregister(*this);
    name = std::move(newName);
    world.Register(*this);
}

void Object::AddTag(std::string_view tag) {
    if (HasTag(tag)) return;
    World& world = World::Get();
    world.Unregister(*this);
    tags.emplace_back(tag);
    world.Register(*this);
}

void Object::RemoveTag(std::string_view tag) {
    if (!HasTag(tag)) return;
    World& world = World::Get();
    world.Unregister(*this);
    // The temporary string keeps the value intact even if the view points into this same list,
    // whose elements shift during the erase.
    std::erase(tags, std::string(tag));
    world.Register(*this);
}

bool Object::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void Object::DetachFromParent() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent = nullptr;
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    if (newParent == parent) return;
    for (Object* p = newParent; p; p = p->parent)
        if (p == this) return;  // would make a loop
    // These world values depend on the old parent, so they are read before detaching.
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    Vec3 scale = transform.LossyScale();
    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (keepWorld) {
        Vec3 parentScale = parent ? parent->transform.LossyScale() : Vec3(1);
        // Dividing by the parent's size and restoring its sign keeps the world scale: 6 under a
        // parent of -2 gives -3. The small constants keep a parent scale of 0 from dividing by
        // zero or yielding a zero sign.
        transform.localScale = scale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) *
                               glm::sign(parentScale + Vec3(1e-12f));
        transform.SetRotation(rotation);
        transform.SetPosition(position);
    }
    // Without keepWorld no setter has run, yet the cached world matrices below are stale.
    transform.MarkDirty();
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
}

Object* Object::Child(std::string_view childName) const {
    for (Object* child : children)
        if (child->name == childName) return child;
    return nullptr;
}

Object* Object::FindInChildren(std::string_view childName) {
    if (name == childName) return this;
    for (Object* child : children)
        if (Object* found = child->FindInChildren(childName)) return found;
    return nullptr;
}

Object& Object::Root() {
    Object* o = this;
    while (o->parent) o = o->parent;
    return *o;
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
}

// An object is active only if its own flag and all those above it are set. The World hears only of
// real changes, so switching on a child of an inactive parent reports nothing.
void Object::UpdateActiveInHierarchy(bool parentActive) {
    bool now = activeSelf && parentActive;
    if (now != activeInHierarchy) {
        activeInHierarchy = now;
        if (now)
            World::Get().ObjectActivated(*this);
        else
            World::Get().ObjectDeactivated(*this);
    }
    // A child list may change under a callback; walk a copy.
    std::vector<Object*> copy = children;
    for (Object* child : copy) child->UpdateActiveInHierarchy(activeInHierarchy);
}

void Object::DontDestroyOnLoad() {
    Root().survivesLoad = true;
}

void Object::Attach(std::unique_ptr<Behaviour> behaviour, std::type_index type) {
    Behaviour& b = *behaviour;
    b.owner = this;
    // The owner is set and the behaviour stored before the World adopts it, so it is already
    // attached by then.
    behaviours.push_back(std::move(behaviour));
    World::Get().Adopt(b, type);
}

}  // namespace engine
