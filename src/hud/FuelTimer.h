#pragma once
/// Counts the level's fuel down while the player drives, shows it as minutes and seconds on its
/// label, publishes the whole seconds left, and ends the level when it is gone. Sits on the HUD
/// object named "time" (tagged "timeLabel"), which carries the label, and takes "AddTime".
///
/// Content sets nothing: the level's fuel comes from the level table.

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

class FuelTimer : public engine::Behaviour {
public:
    /// Refuels: only the timer on the object named "time" takes it.
    void AddTime(float seconds);

    /// The label text of that many seconds: "03:05", "10:00", "00:09".
    static std::string Format(int wholeSeconds);

    float time = 0;  // seconds of fuel left
    int pTime = 0;   // the whole seconds shown

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};
