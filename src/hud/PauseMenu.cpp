/*
 * Freezes the ride while the pause popup is enabled and carries out its three buttons. Enabling it
 * stops time and audio, and disabling it undoes both, whatever caused it to close. The buttons
 * also start time again themselves, without waiting for the popup to be disabled. Exit and Restart
 * go on to load a scene, while Resume steps back to the ride.
 */
#include "hud/PauseMenu.h"

#include <string>

#include "core/MenuManager.h"
#include "core/MusicPlayer.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "hud/PopupLabels.h"
#include "hud/SkipOffer.h"

namespace {

using GameState = GameManager::GameState;

void Unmute(std::string_view objectName) {
    if (engine::Object* o = engine::Find(objectName))
        if (auto* source = o->Get<engine::AudioSource>()) source->mute = false;
}

void Run() {
    engine::Time::SetTimeScale(1);
}

}  // namespace

void PauseMenuLocalize::OnEnable() {
    engine::AudioListener::SetPause(true);
    engine::Time::SetTimeScale(0);
    popup::SetKey(lblBtnExit, "LblBtnExitPauseMenu");
    popup::SetKey(lblBtnRestart, "LblBtnRestartPauseMenu");
    popup::SetKey(lblBtnResume, "LblBtnResumePauseMenu");
}

void PauseMenuLocalize::OnDisable() {
    engine::AudioListener::SetPause(false);
    Run();
}

void PauseMenuListenerNew::OnClick(engine::Object& clicked) {
    // Runs before the name is looked at, so a tap that matches no button also brings the sound
    // back.
    RestoreSound();
    const std::string& name = clicked.Name();
    engine::World& world = engine::World::Get();
    if (name == "btnExit") {
        Run();
        popup::MuteEngine();
        popup::ShowAd();
        world.UnloadUnusedAssets();
        popup::Click(GameState::MAINMENU);
        if (BackgroundSoundManager::Exists()) BackgroundSoundManager::Instance().playOrStopMusic();
        SkipOffer::LoadMenus();
    } else if (name == "btnRestart") {
        Restart();
    } else if (name == "btnResume") {
        engine::log::Info("btnResume Pressed");
        Run();
        world.UnloadUnusedAssets();
        popup::ClickBack();
    }
}

void PauseMenuListenerNew::RestoreSound() {
    if (UserPrefs::isSound && SoundManager::Exists()) {
        if (engine::Object* listener = SoundManager::Instance().listner.Get())
            listener->SetActive(true);
        SoundManager::PlayClick();
    }
    Unmute("gamePlayEffects");
    Unmute("SoundManager");
}

void PauseMenuListenerNew::Restart() {
    Run();
    popup::MuteEngine();
    // With the vehicle menu present, a restart goes by way of vehicle selection instead of
    // reloading the level directly.
    if (MenuManager::Instance().isVehicleMenuPresent) {
        popup::Click(GameState::VEHICLESELECTIONMENU);
        SkipOffer::LoadMenus();
        return;
    }
    engine::World::Get().UnloadUnusedAssets();
    // The reload is started before the routine, because the routine judges by MenuManager's load
    // handle whether a load is still running.
    SkipOffer::Reload();
    StartRoutine(EnterLoadingWhileReloading());
}

engine::Routine PauseMenuListenerNew::EnterLoadingWhileReloading() {
    co_await engine::Seconds{kLoadingDelay};
    // The reload enters GAMEPLAY at once; once the level scene has been replaced, a loading
    // state would stop the new ride, so it is entered only while the load is still under way.
    const auto& load = MenuManager::Instance().async;
    // The handle is tested after the wait, so it tells how the load stands at that moment. An
    // empty handle counts as finished, and LOADING is not entered.
    if (load && !load->IsDone()) popup::Click(GameState::LOADING);
}
