#pragma once
/// A ring course: the player drives through a row of spinning rings, one at a time. Only the
/// current ring (tagged "GreenRing", in its colour) counts; the last has a colour of its own, and
/// passing it completes the level two seconds later.
///
/// RingsControl sits on the rings' parent. Content sets RingsArray (in course order, ring 0
/// already tagged and coloured), GreenRingMaterial and LastRingMaterial; each ring carries a
/// RingHandler and a trigger.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

class RingsControl : public engine::Behaviour {
public:
    static constexpr float kSpinInterval = 0.1f;  // seconds between turns
    static constexpr float kSpinStep = 10;        // degrees about the ring's own x axis
    static constexpr float kCompleteDelay = 2;    // seconds after the last ring

    std::vector<engine::Ref<engine::Object>> RingsArray;
    std::shared_ptr<engine::Material> GreenRingMaterial, LastRingMaterial;

    // State.
    int GreenRing = 0;  // the ring to pass now

    /// The current ring has been passed: the next one becomes current, or the course is done.
    void SetupNextRing();

private:
    void OnStart() override;
    void Spin();
};

/// On each ring: the vehicle's body passing through the current ring moves the course on.
class RingHandler : public engine::Behaviour {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Completes the level of the vehicle tagged "Player" through its controller.
void CompletePlayersLevel();
