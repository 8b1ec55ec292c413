#pragma once
/// Spins a wheel mesh for show: a fixed turn about one of its own axes, step after step, in real
/// time. The car's front detector stops it while the car waits and starts it again after.
///
/// Content sets: axis, rotationFactor, time.

#include <cstdint>

#include "engine/scene/Behaviour.h"

class RotateTargetObject : public engine::Behaviour {
public:
    enum class Axis { x = 0, y = 1, z = 2 };
    static constexpr float kRestartTurn = -40;  // degrees per step once started again

    Axis axis = Axis::x;
    float rotationFactor = 40;  // degrees added per step; read at the start of each step
    float time = 0.01f;         // seconds per step

    void stopWheels() { rotationFactor = 0; }
    void startRotatingWheels() { rotationFactor = kRestartTurn; }

private:
    void OnStart() override;
    void OnFrame() override;
    /// Begins a step of the spin, of the turn set now.
    void BeginStep();

    bool spinning = false;  // false while the axis is none of the three
    float stepTurn = 0;     // degrees this step turns in all
    float stepTurned = 0;   // of them, turned so far
    double stepElapsed = 0;
};
