#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
namespace {

struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

// Slots are reused; the generation tells a new occupant from the one a Ref was made for.
struct Slots {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> free;
};

// Never freed: objects still alive when the process exits are destroyed after the statics
// of this file, and they give their slots back.
Slots& Table() {
    static Slots& table = *new Slots;
    return table;
}

}  // namespace

Entity::Entity() {
    Slots& t = Table();
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    Slot& s = t.slots[slot];
    s.entity = this;
    if (++s.generation == 0) s.generation = 1;
    generation = s.generation;
}

Entity::~Entity() {
    Slots& t = Table();
    Slot& s = t.slots[slot];
    s.entity = nullptr;
    if (++s.generation == 0) s.generation = 1;
    t.free.push_back(slot);
}

Entity* Entity::Resolve(uint32_t index, uint32_t generation) {
    const Slots& t = Table();
    if (index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.entity : nullptr;
}

}  // namespace engine
