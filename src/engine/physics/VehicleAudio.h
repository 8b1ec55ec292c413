#pragma once
/// Makes a vehicle heard: the engine sound's pitch follows the revs and the skid sound's volume
/// follows the worst skid of its wheels. Sits next to the VehicleController; the content makes
/// both sources, loops them and starts them.
///
/// Content sets: engineSound, skidSound (either may stay empty).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class AudioSource;
class VehicleController;

class VehicleAudio : public Behaviour {
public:
    Ref<AudioSource> engineSound;
    Ref<AudioSource> skidSound;

private:
    void OnStart() override;
    void OnLateFrame() override;

    VehicleController* vehicle = nullptr;
};

}  // namespace engine
