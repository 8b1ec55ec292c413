#pragma once
/// The traffic manager of a scene, tagged "ET_TEM": owns the pool of AI cars and the network's
/// objects under its children "ControlPoints", "TrafficLights", "SpawnedCars" (the cars in use)
/// and "Effects". At run time it only keeps its counters; the spawning is the control points',
/// the driving the cars'. The road-building operations (editor/) lay the network into it.
///
/// Content sets: Car_Pool (the pooled cars, each with Vehicle_Control, AI_Vehicle and a rigid
/// body), Car_Prefabs (the car templates' resource paths), and through the tools the rest.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

class TrafficEditorManage : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ET_TEM";

    std::vector<engine::Ref<engine::Object>> Car_Pool;
    std::vector<std::string> Car_Prefabs;      // resource paths of car templates
    std::vector<std::string> Car_Prefabs_Obj;  // the templates found, by path

    // The tools' counters and flags.
    int Num_CCP = 0;           // road projectors placed
    int Count_CPPs = 0;        // control points made since the last Zero_CCP
    int Count_CPPManager = 0;  // control points made in all, the number of the last
    int Begin_Count = 0;
    int Num_Mesh = 0, Begin_Mesh = 0;
    bool AddCPP = false, AddSemaphore = false, AddMesh = false, FirstCCP = false;
    bool IsUpToDate = false, IsVersion10926 = false;

    /// Creates an empty child of that name at the manager's position, unless there is one.
    engine::Object& GenerateChild(const std::string& name);

    // Road-building operations.
    void SetUpToDate();
    void SetAddCPP() { AddCPP = true; }
    bool GetAddCPP() const { return AddCPP; }
    void SetAddSemaphore() { AddSemaphore = true; }
    bool GetAddSemaphore() const { return AddSemaphore; }
    void SetFirstCCP() { FirstCCP = true; }
    void SetNotFirstCCP() { FirstCCP = false; }
    bool IsFirstCCP() const { return FirstCCP; }
    /// Writes the road size or the lanes into every control point under the manager.
    void SetRoadSize(float size);
    void SetLanes(int lanes);
    void Zero_CCP() { Count_CPPs = 0; }
    void Zero_All() { Count_CPPs = Begin_Count = Num_CCP = Count_CPPManager = 0; }
    /// Places a junction (the template "Semaphores") at that position.
    void Add_Semaphore(engine::Vec3 position);
    int Add_CPP() {
        ++Count_CPPs;
        return ++Count_CPPManager;
    }
    int Return_CountCPP() const { return Count_CPPs; }
    int Return_CPPProjectors() const { return Num_CCP; }
    void Add_CCP() { ++Num_CCP; }
    /// Follows the projectors and road meshes there are: when projectors have been taken away,
    /// the last one left becomes the road's dead end.
    void Count_Projectors();

private:
    void OnStart() override;
    /// The older layout's points and flags brought into the current one, once.
    void SetVersion10926();
};
