/*
 * Keeps the driving HUD current: each frame it copies the fuel text and the speed unit out of
 * UserPrefs, and in between other objects call it to switch the parking signs. The three feedback
 * calls share one helper, which sets isOnParking and five feedback objects together. ShowNextSpot
 * clears that state, both when the HUD starts and after a finished bay that has another to follow.
 * Content references that are empty are skipped.
 */
#include "hud/HudMenuLocalize.h"

#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "driving/hazards/CarRespawn.h"
#include "driving/vehicles/WheelControllerGeneric.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace {

constexpr float kNextSpotDelay = 3;  // seconds the park-complete sign stays
constexpr int kLastHintedLevel = 3;  // the first levels of episode 1 point the way
// Shown until the fuel timer's first frame writes the real value.
constexpr const char* kFirstTimeText = "4";

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

const char* SpeedUnit() {
    return UserPrefs::isKPH ? "KPH" : "MPH";
}

// The pointer to member lets a caller name a clip without holding a SoundManager. The clip is read
// only once the manager and its audio source are known to exist; otherwise the prompt stays
// silent.
void PlayPrompt(SoundManager::Clip SoundManager::*clip) {
    if (!SoundManager::Exists()) return;
    SoundManager& sound = SoundManager::Instance();
    if (auto* audio = sound.audio.Get()) audio->PlayOneShot(sound.*clip);
}

}  // namespace

void HudMenuLocalize::OnEnable() {
    // The level's respawn offer shows this HUD's try-again panel.
    if (CarRespawn* respawn = CarRespawn::Find())
        if (engine::Object* panel = TryAgainPabel.Get()) respawn->setMsgPanel(*panel);
}

void HudMenuLocalize::OnStart() {
    SetShown(FastForwardBtn, false);
    SetShown(respawnBtn, false);
    if (auto* unit = meter.Get()) unit->text = SpeedUnit();
    if (UserPrefs::accelerometerFactor == 0)
        if (engine::Object* wheel = engine::FindWithTag("Steering"))
            if (auto* renderer = wheel->Get<engine::MeshRenderer>()) renderer->SetEnabled(true);
    if (auto* counter = counterLabel.Get()) counter->GetObject().SetActive(false);
    ShowNextSpot();
    SetShown(allPanels, true);
    if (auto* left = lbTimeRemaining.Get()) left->text = kFirstTimeText;
    if (UserPrefs::currentEpisode == 1 && UserPrefs::currentLevel <= kLastHintedLevel)
        SetShown(arrow, true);
}

void HudMenuLocalize::OnFrame() {
    if (auto* left = lbTimeRemaining.Get()) left->text = UserPrefs::remainingtTimeForCurrentLevel;
    // Read again each frame, so a switch between KPH and MPH shows while the HUD is already open.
    if (auto* unit = meter.Get()) unit->text = SpeedUnit();
}

// `shown` must be the member itself, not a copy, because the loop picks it out by address.
void HudMenuLocalize::ShowOnly(const engine::Ref<engine::Object>& shown, bool show) {
    isOnParking = true;
    for (const auto* o :
         {&outOfBoundsSprite, &waitingSprite, &parkCompleteSprite, &nextSpotSprite, &NextText})
        SetShown(*o, o == &shown ? show : !show);
}

void HudMenuLocalize::ShowOutOfBounds(bool show) {
    ShowOnly(outOfBoundsSprite, show);
}

void HudMenuLocalize::ShowWaiting(bool show) {
    ShowOnly(waitingSprite, show);
}

void HudMenuLocalize::ShowParkComplete(bool show, bool hasNextPoint) {
    engine::log::Info("ParkingCOmplete{}{}", show, hasNextPoint);
    ShowOnly(parkCompleteSprite, show);
    // Without a next point no timer is set, so isOnParking stays true and the sign stays up until
    // another call changes it.
    if (!hasNextPoint) return;
    PlayPrompt(&SoundManager::nextUsound);
    Invoke(kNextSpotDelay, [this] { ShowNextSpot(); });
}

void HudMenuLocalize::ShowNextSpot() {
    isOnParking = false;
    // This flag is static and can outlive a level; OnStart comes through here too, which clears
    // what an earlier ride left set.
    WheelControllerGeneric::isParkComplete = false;
    SetShown(outOfBoundsSprite, false);
    SetShown(waitingSprite, false);
    SetShown(parkCompleteSprite, false);
}

void HudMenuLocalize::ParkingCounterLabel(bool show) {
    if (auto* label = parkingCounterLabel.Get()) label->GetObject().SetActive(show);
}

void waitSound::OnEnable() {
    PlayPrompt(Name() == "Uturn" ? &SoundManager::nextUsound : &SoundManager::waitSound);
}
