/*
 * Finds the vehicle once at start, then each late frame copies its engine pitch and greatest skid
 * to whichever sources are set.
 */
#include "engine/physics/VehicleAudio.h"

#include "engine/audio/Audio.h"
#include "engine/physics/VehicleController.h"

namespace engine {

void VehicleAudio::OnStart() {
    vehicle = GetObject().Get<VehicleController>();
}

void VehicleAudio::OnLateFrame() {
    if (!vehicle) return;
    if (AudioSource* engine = engineSound.Get()) engine->pitch = vehicle->EnginePitch();
    if (AudioSource* skid = skidSound.Get()) skid->volume = vehicle->MaxSkid();
}

}  // namespace engine
