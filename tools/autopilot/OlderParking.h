#pragma once
/// The autopilot's way with the older levels' self-driven vehicles: along the lane to the bay
/// named "ParkingLot", slowing as it nears, to a standstill in its middle with the brake held;
/// backing up in reverse gear if it rolled past. On the end view it taps, as a player must. It
/// drives with the older HUD's pedals, gear lever and steering zones only.

#include "autopilot/Hands.h"

namespace autopilot {

class OlderParking {
public:
    explicit OlderParking(Hands& hands) : hands(hands) {}

    /// Plays this frame when the player's vehicle is one of the older ones; false otherwise.
    bool Act();
    const char* Doing() const { return doing; }

private:
    void Steer(float target, float now);
    void Pedals(float speed, float wanted, bool hold);

    Hands& hands;
    long frame = 0, lastTap = -1000, lastGear = -1000;
    const char* doing = "";
};

}  // namespace autopilot
