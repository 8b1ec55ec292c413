#pragma once
/// One control point of the traffic's road network, named "PD0" and its number and tagged "PD".
/// Points with consecutive numbers form a chain along a road; a point may start cars in either
/// direction at random intervals and send them back to the pool.
///
/// Content (the road-building tools) sets: MainTEM, the links NextCCP/PriorCCP/Next, Size_Road,
/// Lanes, the spawn and destroy flags, MaxTimeSpawn, CCPID and the migration inputs.

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "traffic/Useful.h"

class TrafficEditorManage;

class CCP : public engine::Behaviour {
public:
    engine::Ref<TrafficEditorManage> MainTEM;
    int NumberCCP = 0;  // read from the name at start
    engine::Ref<CCP> NextCCP, PriorCCP;
    engine::Ref<engine::Object> Next;  // the next point, for the editor's line
    float Size_Road = 1;               // lateral unit of the lanes, in metres
    int Lanes = 1;
    bool Spawn_Direction1 = false;    // cars start here towards higher numbers
    bool Spawn_Direction2 = false;    // cars start here towards lower numbers
    bool Destroy_Direction1 = false;  // forward cars leave the road here
    bool Destroy_Direction2 = false;  // opposite cars leave on a segment that ends here
    int MaxTimeSpawn = 0;             // seconds, the base of the spawn interval; 0 means 3
    int CCPID = 0;                    // 1 made from a road projector, 2 from a curve vertex
    // Inputs of the older layout, which the migration turns into the flags above.
    bool Spawn_Car = false, Destroy_Car = false, Opposite_direct = false;

    // State.
    float TimeSpwan = 1;                   // seconds to the next spawn
    engine::Ref<engine::Object> NVehicle;  // the car last started here
    Useful UTL;

    void SetCCPID(int id) { CCPID = id; }
    int GetCCPID() const { return CCPID; }
    void SetLanes(int lanes) { Lanes = lanes; }
    void SetSize(float size) { Size_Road = size; }

    /// "PD0" and the number: the name of a point.
    static std::string NameOf(int number);
    /// The number in a point's name (what follows "PD0"); 0 when there is none.
    static int NumberOf(std::string_view name);

private:
    void OnStart() override;
    void OnFrame() override;
    void Spawn();
};
