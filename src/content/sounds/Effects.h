#pragma once
/// The recipes of the game's sound effects, each a mono buffer at synth::kRate. One-shots
/// start and end on silence; loops run seamlessly from their end into their start.

#include "content/sounds/Synth.h"

namespace content::effects {

using synth::Buffer;

// The interface: soft, short and never shrill.
Buffer ButtonClick();
Buffer Popup();
Buffer CoinsAdded();
Buffer CoinsDeducted();
Buffer NextStop();
Buffer Wait();
// Results.
Buffer LevelSuccess();
Buffer LevelFail();
Buffer Applause();
// Happenings on the road.
Buffer VehicleCrash();
Buffer WaterSplash();
Buffer Shout();
Buffer Explosion();
Buffer MissileExplosion();
Buffer Rocket();
Buffer Fireworks();
Buffer PoliceRadio(int which);
Buffer IndicatorStart();
Buffer Horn();
// Loops.
Buffer PoliceSiren();
/// Idles at its natural pitch and sounds right raised with the revs (pitch 1 to 3).
Buffer Engine();
Buffer Skid();
Buffer Rain();
Buffer Indicator();
Buffer ReverseBeeper();

}  // namespace content::effects
