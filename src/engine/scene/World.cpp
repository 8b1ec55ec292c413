/*
 * Owns the game's objects and drives their behaviours' callbacks frame by frame. A new behaviour
 * goes into the lists by order and by type; once its object is active it enters `arrivals`, which
 * RefreshAwake merges into `awake`, and the passes walk subsets of that. Step leaves destruction
 * and scene changes to its end, so callbacks may ask for either while lists are being walked. One
 * counter, `nextCreation`, numbers objects and behaviours alike, and the sorted lists and resumed
 * walks depend on it.
 */
#include "engine/scene/World.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <unordered_set>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// A slow machine may run several frames per picture; physics never replays more than this.
constexpr int kMaxPhysicsStepsPerFrame = 12;
constexpr float kPhysicsStep = kFrameSeconds;

std::map<std::string, World::SceneBuilder, std::less<>>& Scenes() {
    static std::map<std::string, World::SceneBuilder, std::less<>> scenes;
    return scenes;
}

std::map<std::string, World::TemplateBuilder, std::less<>>& Templates() {
    static std::map<std::string, World::TemplateBuilder, std::less<>> templates;
    return templates;
}

// Objects by name and by tag, each list in creation order.
struct Index {
    std::unordered_map<std::string, std::vector<Object*>> byName;
    std::unordered_map<std::string, std::vector<Object*>> byTag;
};

Index& Lookup() {
    static Index index;
    return index;
}

// Places by creation number, so the list stays sorted even if an object is registered after
// younger ones: with 3 and 9 in the list, 5 goes between them. Find and FindWithTag count on this
// to return the oldest match.
void InsertOrdered(std::vector<Object*>& list, Object* object) {
    auto at = std::upper_bound(list.begin(), list.end(), object, [](Object* a, Object* b) {
        return a->CreationOrder() < b->CreationOrder();
    });
    list.insert(at, object);
}

bool Findable(const Object* o) {
    return o->ActiveInHierarchy() && !o->IsDestroyed();
}

}  // namespace

// Holds back waking while a builder runs. Guards nest: a template built inside a scene builder
// takes the depth from 1 to 2 and back, and only the return to 0 wakes what is pending.
struct World::BuildGuard {
    World& world;
    explicit BuildGuard(World& w) : world(w) { ++world.buildDepth; }
    ~BuildGuard() {
        if (--world.buildDepth == 0) world.WakePending();
    }
};

World& World::Get() {
    static World world;
    return world;
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    Scenes()[std::move(name)] = std::move(builder);
}

void World::RegisterTemplate(std::string path, TemplateBuilder builder) {
    Templates()[std::move(path)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return Scenes().contains(name);
}
bool World::HasTemplate(std::string_view path) const {
    return Templates().contains(path);
}

Object& World::CreateObject(std::string name, Object* parent) {
    auto owned = std::unique_ptr<Object>(new Object(std::move(name), nextCreation++));
    Object& object = *owned;
    objects.push_back(std::move(owned));
    Register(object);
    if (parent) object.SetParent(parent, false);
    return object;
}

void World::Register(Object& object) {
    Index& index = Lookup();
    InsertOrdered(index.byName[object.Name()], &object);
    for (const auto& tag : object.Tags()) InsertOrdered(index.byTag[tag], &object);
}

// Looks under the object's present name and tags, so it has to run before either changes, or the
// old entry would stay behind and later dangle.
void World::Unregister(Object& object) {
    Index& index = Lookup();
    if (auto it = index.byName.find(object.Name()); it != index.byName.end()) {
        std::erase(it->second, &object);
        if (it->second.empty()) index.byName.erase(it);
    }
    for (const auto& tag : object.Tags())
        if (auto it = index.byTag.find(tag); it != index.byTag.end()) {
            std::erase(it->second, &object);
            if (it->second.empty()) index.byTag.erase(it);
        }
}

Object* World::Find(std::string_view name) const {
    Index& index = Lookup();
    auto it = index.byName.find(std::string(name));
    if (it == index.byName.end()) return nullptr;
    for (Object* o : it->second)
        if (Findable(o)) return o;
    return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
    Index& index = Lookup();
    auto it = index.byTag.find(std::string(tag));
    if (it == index.byTag.end()) return nullptr;
    for (Object* o : it->second)
        if (Findable(o)) return o;
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    Index& index = Lookup();
    auto it = index.byTag.find(std::string(tag));
    if (it == index.byTag.end()) return out;
    for (Object* o : it->second)
        if (Findable(o)) out.push_back(o);
    return out;
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const auto& o : objects)
        if (!o->Parent() && !o->IsDestroyed()) roots.push_back(o.get());
    return roots;
}

const std::vector<Behaviour*>& World::OfType(std::type_index type) const {
    static const std::vector<Behaviour*> none;
    auto it = byType.find(type);
    return it == byType.end() ? none : it->second;
}

// The behaviour is listed before it wakes, so its own OnCreate can already find it by type. On an
// inactive object waking is left to ObjectActivated.
void World::Adopt(Behaviour& behaviour, std::type_index type) {
    behaviour.creationOrder = nextCreation++;
    behaviours.push_back(&behaviour);
    byType[type].push_back(&behaviour);
    static std::unordered_set<std::type_index> seen;
    if (seen.insert(std::type_index(typeid(behaviour))).second)
        createdTypes.push_back(behaviour.TypeName());
    if (!behaviour.owner->ActiveInHierarchy()) return;
    ListAwake(behaviour);
    if (Building())
        pendingWake.push_back(&behaviour);
    else
        WakeBehaviour(behaviour);
}

// The `awake` flag means that the behaviour is in `awake` or in `arrivals`. An object switched off
// and on again before the next refresh still has it, so its behaviours are not listed twice.
void World::ListAwake(Behaviour& b) {
    startsDue = true;
    if (b.awake || b.destroyed) return;
    b.awake = true;
    arrivals.push_back(&b);
    awakeStale = true;
}

void World::RefreshAwake() {
    if (!awakeStale) return;
    awakeStale = false;
    // Clearing the flag as an entry is dropped lets ListAwake add the behaviour again when its
    // object comes back.
    auto gone = [](Behaviour* b) {
        if (!b->destroyed && b->owner->ActiveInHierarchy()) return false;
        b->awake = false;
        return true;
    };
    std::erase_if(awake, gone);
    std::erase_if(arrivals, gone);
    ++awakeGeneration;
    auto byCreation = [](const Behaviour* a, const Behaviour* b) {
        return a->creationOrder < b->creationOrder;
    };
    // Sorting only the arrivals and merging them in spares a sort of the whole list. With 2, 5, 9
    // awake and 7, 3 arriving, the arrivals become 3, 7, `middle` is 3, and the merge gives 2, 3,
    // 5, 7, 9.
    std::sort(arrivals.begin(), arrivals.end(), byCreation);
    size_t middle = awake.size();
    awake.insert(awake.end(), arrivals.begin(), arrivals.end());
    arrivals.clear();
    std::inplace_merge(awake.begin(), awake.begin() + std::ptrdiff_t(middle), awake.end(),
                       byCreation);
}

// Walks the awake behaviours made before `before`, in creation order. Where a callback changes
// what is awake, the walk goes on from where it was, so a behaviour woken further on in the
// order is still visited in this pass, as it would be in a walk over every behaviour.
template <class F>
void World::ForEachAwake(uint64_t before, F&& f) {
    RefreshAwake();
    for (size_t i = 0; i < awake.size();) {
        Behaviour* b = awake[i];
        const uint64_t order = b->creationOrder;
        if (order >= before) break;
        f(*b);
        // The callback may have shifted the entries, so the place is found again by creation
        // number. After visiting 7 in 4, 7, 12, if 4 leaves and 9 arrives, the walk goes on at 9.
        // This works even when 7 itself has gone.
        if (awakeStale) {
            RefreshAwake();
            i = size_t(std::upper_bound(
                           awake.begin(), awake.end(), order,
                           [](uint64_t o, const Behaviour* x) { return o < x->creationOrder; }) -
                       awake.begin());
        } else {
            ++i;
        }
    }
}

bool World::Belongs(const Behaviour& b, Pass pass) {
    switch (pass) {
        case kPhysicsPass: return !b.Lacks(Behaviour::kLacksPhysicsStep);
        case kFramePass: return !b.Lacks(Behaviour::kLacksFrame);
        case kLateFramePass: return !b.Lacks(Behaviour::kLacksLateFrame);
        case kRoutinePass: return !b.routines.empty() || !b.invokes.empty();
        case kPassCount: break;
    }
    return false;
}

// Filters `awake` in its own order, which keeps the list sorted for the binary search in
// ForEachIn. `awake` must be fresh, since its generation is recorded as the one this list matches.
void World::RebuildPass(Pass pass) {
    PassList& p = passes[pass];
    p.list.clear();
    for (Behaviour* b : awake)
        if (Belongs(*b, pass)) p.list.push_back(b);
    p.generation = awakeGeneration;
    p.stale = p.grown = false;
}

// As ForEachAwake, over the behaviours of one pass: most of a level's behaviours have nothing
// to do in a given pass, and walking past them each frame cost more than the passes' work.
template <class F>
void World::ForEachIn(Pass pass, uint64_t before, F&& f) {
    RefreshAwake();
    PassList& p = passes[pass];
    if (p.generation != awakeGeneration || p.stale || p.grown) RebuildPass(pass);
    for (size_t i = 0; i < p.list.size();) {
        Behaviour* b = p.list[i];
        const uint64_t order = b->creationOrder;
        if (order >= before) break;
        f(*b);
        // `stale` does not count here: an entry with nothing left to do is harmless for the rest
        // of the walk, whereas `grown` means that one further on may still be due in this pass.
        if (awakeStale || p.grown) {
            RefreshAwake();
            RebuildPass(pass);
            i = size_t(std::upper_bound(
                           p.list.begin(), p.list.end(), order,
                           [](uint64_t o, const Behaviour* x) { return o < x->creationOrder; }) -
                       p.list.begin());
        } else {
            ++i;
        }
    }
}

// A behaviour that is not awake needs no mark: joining `awake` later raises the generation, and
// the rebuild that follows finds its routines.
void World::RoutinesStarted(const Behaviour& b) {
    if (b.awake) passes[kRoutinePass].grown = true;
}

void World::WakeBehaviour(Behaviour& b) {
    if (b.destroyed || !b.owner->ActiveInHierarchy()) return;
    startsDue = true;
    if (!b.created) {
        // Set before the call, so that OnCreate runs once even if it throws or switches its own
        // object off and on.
        b.created = true;
        Call(b, "OnCreate", [&] { b.OnCreate(); });
    }
    // Tested again because OnCreate may have disabled or destroyed the behaviour or deactivated
    // its object. In that last case OnEnable is still owed, and the next activation runs it
    // without a second OnCreate.
    if (b.enabled && !b.enabledCalled && !b.destroyed && b.owner->ActiveInHierarchy()) {
        b.enabledCalled = true;
        Call(b, "OnEnable", [&] { b.OnEnable(); });
    }
}

void World::WakePending() {
    // Waking may create more behaviours; those outside a builder wake at once.
    std::vector<Behaviour*> batch;
    // Swapped out first, because a callback can run a builder whose guard calls WakePending again
    // during this loop. A behaviour queued twice is harmless, since `created` and `enabledCalled`
    // stop a second round.
    batch.swap(pendingWake);
    for (Behaviour* b : batch) WakeBehaviour(*b);
}

void World::EnableBehaviour(Behaviour& b) {
    startsDue = true;
    if (!b.created) {
        WakeBehaviour(b);
        return;
    }
    if (!b.enabledCalled) {
        b.enabledCalled = true;
        Call(b, "OnEnable", [&] { b.OnEnable(); });
    }
}

void World::DisableBehaviour(Behaviour& b) {
    // Pairs OnDisable with an earlier OnEnable, so the destroying code can call this without a
    // check of its own.
    if (!b.enabledCalled) return;
    b.enabledCalled = false;
    Call(b, "OnDisable", [&] { b.OnDisable(); });
}

void World::ObjectActivated(Object& object) {
    // A callback may add behaviours: an index survives the list's growth, an iterator would not.
    for (size_t i = 0; i < object.behaviours.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Behaviour& b = *object.behaviours[i];
        ListAwake(b);
        if (Building())
            pendingWake.push_back(&b);
        else
            WakeBehaviour(b);
    }
}

void World::ObjectDeactivated(Object& object) {
    awakeStale = true;
    // A callback may add behaviours: an index survives the list's growth, an iterator would not.
    for (size_t i = 0; i < object.behaviours.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Behaviour& b = *object.behaviours[i];
        b.StopAllRoutines();  // deactivating an object ends its routines
        DisableBehaviour(b);
    }
}

// Marks the object and all below it, so that they leave the look-ups and a second request to
// destroy any of them is ignored.
void World::MarkDestroyed(Object& object, std::vector<Object*>& stack) {
    stack.assign(1, &object);
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroyPending = true;
        for (Object* child : o->Children()) stack.push_back(child);
    }
}

void World::Destroy(Object& object) {
    if (object.destroyPending) return;
    std::vector<Object*> stack;
    MarkDestroyed(object, stack);
    // Only the top object is queued, since Bury goes down to the rest. If a child was queued
    // before its parent, the `buried` check in DestroyNow keeps it from being buried twice.
    pendingDestroy.push_back(&object);
}

void World::Destroy(Behaviour& behaviour) {
    if (behaviour.destroyed) return;
    behaviour.destroyed = true;
    pendingBehaviourDestroy.push_back(&behaviour);
}

Object* World::Instantiate(std::string_view path, Object* parent) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        log::Error("No template at the resource path \"{}\"", path);
        return nullptr;
    }
    Object* root;
    {
        BuildGuard guard(*this);
        root = &it->second(*this);
        // Attached while the guard still holds, so that OnCreate sees the object under its parent.
        // Inside an outer builder the root comes back with its behaviours not yet woken.
        if (parent) root->SetParent(parent, false);
    }
    return root;
}

bool World::SendMessage(Object& target, std::string_view message, const MessageArg& arg,
                        bool requireReceiver) {
    bool handled = false;
    // A callback may add behaviours: an index survives the list's growth, an iterator would not.
    for (size_t i = 0; i < target.behaviours.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Behaviour& b = *target.behaviours[i];
        if (b.destroyed || !b.HandlesMessage(message)) continue;
        handled = true;
        Call(b, "message", [&] { b.ReceiveMessage(message, arg); });
    }
    if (!handled && requireReceiver)
        log::Error("SendMessage {} has no receiver on \"{}\"", message, target.Name());
    return handled;
}

// A later request replaces one still pending, whose handle then never reports done.
void World::LoadScene(std::string_view name) {
    pendingLoad = std::make_shared<SceneLoad>();
    pendingLoad->scene = name;
    pendingLoad->framesLeft = 0;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
    pendingLoad = std::make_shared<SceneLoad>();
    pendingLoad->scene = name;
    return pendingLoad;
}

// Systems are called in the order they were added. The pointer is not owned, so a system must be
// removed before it is destroyed, and the list must not change while Step is looping over it.
void World::AddSystem(System* system) {
    systems.push_back(system);
}
void World::RemoveSystem(System* system) {
    std::erase(systems, system);
}

void World::ReportFault(const Behaviour* where, std::string_view what) {
    ++faults;
    if (where)
        log::Fault("fault in {} on \"{}\": {}", where->TypeName(), where->Name(), what);
    else
        log::Fault("fault: {}", what);
}

void World::ForEachBehaviour(Pass pass, const char* callback, void (Behaviour::*method)(),
                             uint16_t lacking) {
    // Behaviours made during the pass wait for their start.
    ForEachIn(pass, nextCreation, [&](Behaviour& b) {
        // A behaviour woken during the pass can get here before its OnStart has run; `started`
        // keeps it out until RunStarts has seen it.
        if ((b.lacks & lacking) || !b.started || b.destroyed || !b.IsActiveAndEnabled()) return;
        Call(b, callback, [&] { (b.*method)(); });
        // The class turned out to have none of its own: the pass drops it from the next walk.
        if (b.lacks & lacking) passes[pass].stale = true;
    });
}

void World::RunStarts() {
    // Nothing can have become ready to start unless something woke or was enabled.
    if (!startsDue) return;
    // Cleared before the walk, so that whatever an OnStart wakes or enables sets it again and is
    // looked for in the next frame too.
    startsDue = false;
    // There is no upper limit here, so a behaviour created by an OnStart can start in the same
    // walk and take part in this frame's passes.
    ForEachAwake(UINT64_MAX, [&](Behaviour& b) {
        if (b.started || !b.created || b.destroyed || !b.IsActiveAndEnabled()) return;
        b.started = true;
        Call(b, "OnStart", [&] { b.OnStart(); });
    });
}

void World::RunRoutinesAndInvokes() {
    ForEachIn(kRoutinePass, nextCreation, [&](Behaviour& behaviour) {
        Behaviour* b = &behaviour;
        if (b->routines.empty() && b->invokes.empty()) return;
        // A disabled behaviour still runs its routines and delayed calls; what holds them back is
        // an inactive object, destruction or an OnCreate still owed.
        if (!b->created || b->destroyed || !b->owner->ActiveInHierarchy()) return;
        for (auto it = b->routines.begin(); it != b->routines.end();) {
            if (!it->stopped) {
                // Stays true if Step throws, so a routine that faults is dropped instead of
                // faulting again every frame.
                bool finished = true;
                Call(*b, "routine", [&] { finished = it->routine.Step(); });
                if (finished) it->stopped = true;
            }
            it = it->stopped ? b->routines.erase(it) : std::next(it);
            if (b->destroyed || !b->owner->ActiveInHierarchy()) break;
        }
        for (auto it = b->invokes.begin(); it != b->invokes.end();) {
            // Summed frame times can fall a hair short of `due`; the small margin keeps such a
            // call from slipping to the next frame.
            if (!it->cancelled &&
                (it->unscaled ? Time::RealNow() : Time::Now()) + 1e-9 >= it->due) {
                // The next time counts from the last due time, not from now, so lateness does not
                // add up: a call due at 1.00 with an interval of 0.25 and made at 1.01 is next due
                // at 1.25. A one-off is marked before it runs and erased after.
                if (it->interval > 0)
                    it->due += it->interval;
                else
                    it->cancelled = true;
                auto call = it->call;  // the call may cancel or add invokes
                Call(*b, "delayed call", [&] { call(); });
            }
            it = it->cancelled ? b->invokes.erase(it) : std::next(it);
            if (b->destroyed || !b->owner->ActiveInHierarchy()) break;
        }
        if (b->routines.empty() && b->invokes.empty()) passes[kRoutinePass].stale = true;
    });
}

void World::Bury(Object& object) {
    // Children first, so that a parent's OnDestroy still sees nothing dangling above it.
    std::vector<Object*> children = object.children;
    for (Object* child : children) Bury(*child);
    for (auto& b : object.behaviours) {
        DisableBehaviour(*b);
        if (b->created) Call(*b, "OnDestroy", [&] { b->OnDestroy(); });
        b->destroyed = true;
    }
    object.DetachFromParent();
    Unregister(object);
    object.buried = true;
}

void World::DestroyNow(const std::vector<Object*>& batch) {
    // Marked before any callback runs: a request from one to destroy another of the batch is
    // then ignored, and no object can be freed while a later round still holds it.
    std::vector<Object*> stack;
    for (Object* o : batch)
        if (!o->buried) MarkDestroyed(*o, stack);
    for (Object* o : batch)
        if (!o->buried) Bury(*o);
    // Reads through `owner`, so the behaviour lists have to be swept while the objects still
    // exist. `objects` is swept last, and that frees both.
    auto gone = [](const Behaviour* b) { return b->owner->buried; };
    std::erase_if(behaviours, gone);
    for (auto& [type, list] : byType) std::erase_if(list, gone);
    std::erase_if(pendingWake, gone);
    std::erase_if(awake, gone);
    // The pass lists still hold pointers to the buried behaviours; the new generation forces a
    // rebuild before they are walked again.
    ++awakeGeneration;
    std::erase_if(arrivals, gone);
    std::erase_if(objects, [](const std::unique_ptr<Object>& o) { return o->buried; });
}

void World::DestroyPending() {
    // Behaviours go before objects, because freeing an object frees its behaviours and this queue
    // holds plain pointers to them. The loop repeats for as long as callbacks queue more.
    while (!pendingBehaviourDestroy.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(pendingBehaviourDestroy);
        for (Behaviour* b : batch) {
            DisableBehaviour(*b);
            if (b->created) Call(*b, "OnDestroy", [&] { b->OnDestroy(); });
            std::erase(behaviours, b);
            for (auto& [type, list] : byType) std::erase(list, b);
            std::erase(pendingWake, b);
            if (b->awake) {
                std::erase(awake, b);
                ++awakeGeneration;
                std::erase(arrivals, b);
            }
            auto& owned = b->owner->behaviours;
            std::erase_if(owned, [&](const std::unique_ptr<Behaviour>& p) { return p.get() == b; });
        }
    }
    // An object in the list may already have gone with a destroyed ancestor; until the batch is
    // swept it is still there to say so.
    while (!pendingDestroy.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy);
        DestroyNow(batch);
    }
}

void World::BuildScene(const std::string& name) {
    activeScene = name;
    auto it = Scenes().find(name);
    if (it == Scenes().end()) {
        log::Error("No scene named \"{}\"", name);
        return;
    }
    {
        // The guard closes before the hook is called, so onSceneLoaded finds the waking done;
        // OnStart follows in the next Step.
        BuildGuard guard(*this);
        it->second(*this);
    }
    log::Info("Scene \"{}\" loaded", name);
    if (onSceneLoaded) onSceneLoaded(name);
}

void World::ChangeScene() {
    if (!pendingLoad) return;
    auto load = pendingLoad;
    if (load->framesLeft > 0) --load->framesLeft;
    if (load->framesLeft > 0) return;
    load->ready = true;
    if (!load->allowSceneActivation) return;
    // Cleared before any callback, so that a load requested while the old scene is torn down or
    // the new one built is kept for a later frame. `load` keeps this request alive meanwhile.
    pendingLoad.reset();
    for (System* s : systems) s->SceneUnloading();
    std::vector<Object*> doomed;
    // `survivesLoad` is read on roots alone; a child goes or stays with its root.
    for (const auto& o : objects)
        if (!o->Parent() && !o->survivesLoad) doomed.push_back(o.get());
    DestroyNow(doomed);
    // The old scene's memory goes back to the system before the next is built: the allocator
    // would keep it, and the two scenes' lists rarely fit each other's holes.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    BuildScene(load->scene);
    load->done = true;
}

void World::Step() {
    inFrame = true;
    ++Time::frameCount;
    Time::realNow += kFrameSeconds;
    Time::scaledNow += Time::DeltaTime();

    for (System* s : systems) s->BeginFrame();
    RunStarts();

    // Time is saved up until it makes a full step: if DeltaTime is half a frame, every second
    // frame runs one step.
    physicsDebt += Time::DeltaTime();
    int steps = 0;
    // The margin lets a debt that rounding left just below a step count as one. A debt of 15 steps
    // runs 12, and the other 3 are dropped after the loop.
    while (physicsDebt + 1e-6 >= kPhysicsStep && steps < kMaxPhysicsStepsPerFrame) {
        physicsDebt -= kPhysicsStep;
        ++steps;
        ForEachBehaviour(kPhysicsPass, "OnPhysicsStep", &Behaviour::OnPhysicsStep,
                         Behaviour::kLacksPhysicsStep);
        for (System* s : systems) s->Simulate(kPhysicsStep);
        for (System* s : systems) s->DeliverContacts();
    }
    if (steps == kMaxPhysicsStepsPerFrame) physicsDebt = 0;  // a stall is not replayed

    ForEachBehaviour(kFramePass, "OnFrame", &Behaviour::OnFrame, Behaviour::kLacksFrame);
    RunRoutinesAndInvokes();
    for (System* s : systems) s->Animate();
    ForEachBehaviour(kLateFramePass, "OnLateFrame", &Behaviour::OnLateFrame,
                     Behaviour::kLacksLateFrame);
    for (System* s : systems) s->EndFrame();
    // Queued destructions are done first, as ChangeScene could otherwise free objects that the
    // queue still points to.
    DestroyPending();
    ChangeScene();
    inFrame = false;
}

}  // namespace engine
