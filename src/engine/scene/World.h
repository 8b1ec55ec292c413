#pragma once
/// The running game: every object, the scene and template registries, look-ups, and the fixed
/// frame that steps it all. There is one world per process.
///
/// A frame: input and widget events -> starts that are due -> physics steps (OnPhysicsStep,
/// simulate, contacts) -> OnFrame -> routines, delayed calls, tweens, animators -> OnLateFrame ->
/// destruction -> scene change. Behaviours run in the order of their creation.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

/// An engine module that takes part in the frame (input, physics, tweens, audio, widgets).
class System {
public:
    virtual ~System() = default;
    /// Input and widget events, first in the frame.
    virtual void BeginFrame() {}
    /// One physics step of `seconds` of scaled time, after the behaviours' OnPhysicsStep.
    virtual void Simulate(float /*seconds*/) {}
    /// Contacts of the step just simulated.
    virtual void DeliverContacts() {}
    /// Tweens and animators, after routines and delayed calls.
    virtual void Animate() {}
    /// After OnLateFrame, before destruction.
    virtual void EndFrame() {}
    /// Before any object of a scene that is being replaced is destroyed.
    virtual void SceneUnloading() {}
};

/// A scene load in progress. With activation held back it loads but does not take over.
class SceneLoad {
public:
    bool allowSceneActivation = true;
    bool IsDone() const { return done; }
    /// 0.9 while held back, as engines report it; 1 once done.
    float Progress() const { return done ? 1.0f : (ready ? 0.9f : 0.0f); }
    const std::string& SceneName() const { return scene; }

private:
    friend class World;
    std::string scene;
    int framesLeft = 1;  // a load takes at least one frame
    bool ready = false;
    bool done = false;
};

class World {
public:
    /// Builds a scene's objects. Nothing wakes until it returns.
    using SceneBuilder = std::function<void(World&)>;
    /// Builds a template's objects and returns the root.
    using TemplateBuilder = std::function<Object&(World&)>;

    static World& Get();

    // Registries, filled by the content at start-up.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    bool HasScene(std::string_view name) const;
    bool HasTemplate(std::string_view path) const;

    // Objects.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Destroys the object and everything below it at the end of the frame.
    void Destroy(Object& object);
    void Destroy(Behaviour& behaviour);
    /// Instantiates the template of that resource path; null (and a log line) if there is none.
    Object* Instantiate(std::string_view path, Object* parent = nullptr);

    // Look-ups see active objects only, in creation order.
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindOfType() const {
        for (Behaviour* b : OfType(typeid(T)))
            if (!b->destroyed && b->GetObject().ActiveInHierarchy()) return static_cast<T*>(b);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllOfType() const {
        std::vector<T*> out;
        for (Behaviour* b : OfType(typeid(T)))
            if (!b->destroyed && b->GetObject().ActiveInHierarchy())
                out.push_back(static_cast<T*>(b));
        return out;
    }
    /// Every live behaviour of that exact type, active or not.
    template <class T>
    std::vector<T*> AllOfType() const {
        std::vector<T*> out;
        for (Behaviour* b : OfType(typeid(T))) out.push_back(static_cast<T*>(b));
        return out;
    }
    /// Every live root object, in creation order.
    std::vector<Object*> Roots() const;

    /// Sends a message to the behaviours on `target` that handle it. Returns whether any did;
    /// with `requireReceiver`, none is logged as an error.
    bool SendMessage(Object& target, std::string_view message, const MessageArg& arg = {},
                     bool requireReceiver = false);

    // Scenes.
    /// Replaces the current scene at the end of this frame.
    void LoadScene(std::string_view name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    const std::string& ActiveScene() const { return activeScene; }
    /// Hook of the engines this game was made for; our assets are owned, so it only counts.
    void UnloadUnusedAssets() { ++unusedAssetReleases; }
    /// Called whenever a scene has been built and woken.
    std::function<void(const std::string&)> onSceneLoaded;

    // Frame.
    void AddSystem(System* system);
    void RemoveSystem(System* system);
    /// Runs one frame of 1/60 s.
    void Step();
    /// True while a scene or template builder runs: creations wait for it to return.
    bool Building() const { return buildDepth > 0; }

    // Faults: an empty reference used or an exception escaping a callback.
    int Faults() const { return faults; }
    void ReportFault(const Behaviour* where, std::string_view what);
    /// Runs a callback of `behaviour`, catching and counting what escapes it.
    template <class F>
    void Call(Behaviour& behaviour, const char* callback, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportFault(&behaviour, std::string(callback) + ": " + e.what());
        }
    }
    /// The class names of every behaviour created since launch.
    const std::vector<std::string>& CreatedTypeNames() const { return createdTypes; }
    /// Asks the app to quit; the loop ends after this frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Takes a quit request back, for a host that plays on regardless.
    void CancelQuit() { quitRequested = false; }

private:
    friend class Object;
    friend class Behaviour;
    World() = default;

    const std::vector<Behaviour*>& OfType(std::type_index type) const;
    void Register(Object& object);
    void Unregister(Object& object);
    void Adopt(Behaviour& behaviour, std::type_index type);
    void WakeBehaviour(Behaviour& behaviour);
    void WakePending();
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void ObjectActivated(Object& object);
    void ObjectDeactivated(Object& object);
    void RunStarts();
    void ListAwake(Behaviour& behaviour);
    void RefreshAwake();
    template <class F>
    void ForEachAwake(uint64_t before, F&& f);
    /// The frame's passes, each walking only the awake behaviours that can have work in it.
    enum Pass { kPhysicsPass, kFramePass, kLateFramePass, kRoutinePass, kPassCount };
    struct PassList {
        std::vector<Behaviour*> list;  // a subsequence of `awake`
        uint64_t generation = 0;       // of `awake` when it was made
        bool stale = false;            // to be made again before the next walk
        bool grown = false;            // one more belongs in it now, mid-walk too
    };
    static bool Belongs(const Behaviour& b, Pass pass);
    void RebuildPass(Pass pass);
    template <class F>
    void ForEachIn(Pass pass, uint64_t before, F&& f);
    /// A behaviour that had nothing to run has started a routine or a delayed call.
    void RoutinesStarted(const Behaviour& b);
    void ForEachBehaviour(Pass pass, const char* callback, void (Behaviour::*method)(),
                          uint16_t lacking);
    void RunRoutinesAndInvokes();
    void DestroyPending();
    /// Destroys these objects and all below them now: their callbacks first, then one sweep
    /// of the lists for the whole batch, which a scene change of many thousands needs.
    void DestroyNow(const std::vector<Object*>& batch);
    void Bury(Object& object);
    static void MarkDestroyed(Object& object, std::vector<Object*>& stack);
    void ChangeScene();
    void BuildScene(const std::string& name);

    struct BuildGuard;

    std::vector<std::unique_ptr<Object>> objects;  // creation order
    std::vector<Behaviour*> behaviours;            // creation order
    // The behaviours on active objects, in creation order, which the frame's passes walk, so
    // that the objects of a level not being played cost nothing. Activations add to `arrivals`
    // and mark the list stale; it is brought up to date before it is next walked.
    std::vector<Behaviour*> awake;
    std::vector<Behaviour*> arrivals;
    bool awakeStale = false;
    uint64_t awakeGeneration = 1;  // counts the changes to `awake`
    std::array<PassList, kPassCount> passes;
    bool startsDue = false;  // something has woken or been enabled since the starts last ran
    std::unordered_map<std::type_index, std::vector<Behaviour*>> byType;
    std::vector<Behaviour*> pendingWake;
    std::vector<Object*> pendingDestroy;
    std::vector<Behaviour*> pendingBehaviourDestroy;
    std::vector<System*> systems;
    std::vector<std::string> createdTypes;
    std::shared_ptr<SceneLoad> pendingLoad;
    std::string activeScene;
    uint64_t nextCreation = 1;
    double physicsDebt = 0;  // scaled seconds not yet stepped
    int buildDepth = 0;
    int faults = 0;
    int unusedAssetReleases = 0;
    bool quitRequested = false;
    bool inFrame = false;
};

/// Shorthands for the look-ups and creations that behaviours use all the time.
inline Object* Find(std::string_view name) {
    return World::Get().Find(name);
}
inline Object* FindWithTag(std::string_view tag) {
    return World::Get().FindWithTag(tag);
}
template <class T>
T* FindOfType() {
    return World::Get().FindOfType<T>();
}
inline Object* Instantiate(std::string_view path, Object* parent = nullptr) {
    return World::Get().Instantiate(path, parent);
}
inline void Destroy(Object& object) {
    World::Get().Destroy(object);
}

}  // namespace engine
