#include "hud/PopupLabels.h"

#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

namespace popup {

void MuteEngine() {
    if (!SoundManager::Exists()) return;
    if (auto* engineSound = SoundManager::Instance().vehicleEngineSoundSource.Get())
        engineSound->volume = 0;
}

void DestroyHud() {
    if (engine::Object* hud = engine::FindWithTag("Hud")) engine::Destroy(*hud);
}

void RemoveTraffic() {
    for (engine::Object* car : engine::World::Get().FindAllWithTag("TrafficCar"))
        engine::Destroy(*car);
}

}  // namespace popup
