#pragma once
/// The autopilot's way with the older levels' self-driven vehicles: along the lane to the bay
/// named "ParkingLot", slowing as it nears, to a standstill in its middle with the brake held;
/// backing up in reverse gear if it rolled past. On the end view it taps, as a player must. It
/// drives with the older HUD's pedals, gear lever and steering zones only.

#include "autopilot/Hands.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace autopilot {

class OlderParking {
public:
    explicit OlderParking(Hands& hands) : hands(hands) {}

    /// Plays this frame when the player's vehicle is one of the older ones; false otherwise.
    bool Act();
    /// From now on drives into the nearest rail or obstacle ahead; false when it sees none (or
    /// the vehicle is not one of the older ones).
    bool ChooseObstacle();
    const char* Doing() const { return doing; }

private:
    void Steer(float target, float now);
    void Charge(engine::Object& vehicle);
    void Pedals(float speed, float wanted, bool hold);

    Hands& hands;
    long frame = 0, lastTap = -1000, lastGear = -1000;
    engine::Ref<engine::Object> obstacle;
    bool crashing = false;
    const char* doing = "";
};

}  // namespace autopilot
