/*
 * Halts time and sound while the pause menu exists, and handles its settings and its ways out of
 * the level. PauseMenuStatus draws the menu from UserPrefs. PauseMenuListner changes UserPrefs on
 * a tap and then asks the status to draw everything again, so a preference must be written before
 * the refresh. The ways out save the preferences and set time running before they change the scene
 * or remove the menu.
 */
#include "menus/older/OldPauseMenu.h"

#include <random>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/vehicles/SteerNew.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/audio/Audio.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "hud/PopupLabels.h"
#include "hud/SkipOffer.h"
#include "menus/CoinText.h"
#include "menus/settings/SettingsSwitches.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;
constexpr const char* kDashboard = "UIDashboard";

// Called by the ways out as well as by OnDestroy, so time already runs at normal speed while the
// next scene loads, whenever this menu is destroyed.
void Run() {
    engine::Time::SetTimeScale(1);
}

/// The button's look: the sprite under it, and whether it takes taps.
void ShowButton(engine::Ref<engine::Object>& button, const char* sprite, bool tappable) {
    engine::Object* o = button.Get();
    if (!o) return;
    // The chosen option is shown with its active sprite and takes no taps, so it cannot be chosen
    // twice.
    settings::SetSpriteUnder(o, sprite);
    if (auto* control = o->Get<engine::Control>()) control->interactable = tappable;
}

/// The taxi's own sounds follow the sound setting.
void TaxiSound(bool on) {
    engine::Object* player = GameManager::Instance().CurrentPlayer();
    Wheels4Control* taxi = player ? player->Get<Wheels4Control>() : nullptr;
    // A player vehicle without Wheels4Control is left alone, as is the case of no player at all.
    if (!taxi) return;
    engine::Object* audio = taxi->AudioObj.Get();
    if (audio) audio->SetActive(on);
    if (auto* vehicleAudio = player->Get<engine::VehicleAudio>()) vehicleAudio->SetEnabled(on);
    // Muting has no counterpart for off: the skid source sits under the audio object, which has
    // been switched off by then.
    if (on && audio)
        if (engine::Object* skid = audio->Child("Skid"))
            if (auto* source = skid->Get<engine::AudioSource>()) source->mute = false;
}

}  // namespace

// Pausing the listener and stopping time stay in force until OnDestroy undoes them, so the two
// methods have to be kept in step.
void PauseMenuStatus::OnStart() {
    engine::AudioListener::SetPause(true);
    engine::Time::SetTimeScale(0);
    SetPauseMenuStatus();
}

void PauseMenuStatus::OnDestroy() {
    engine::AudioListener::SetPause(false);
    Run();
}

// Safe to repeat: it is run at the start and after each settings tap, and takes what it shows from
// UserPrefs.
void PauseMenuStatus::SetPauseMenuStatus() {
    // 2 stands for the buttons, 1 for tilt and 0 for the steering wheel, the same values OnClick
    // writes. Another value leaves the three buttons as they were.
    switch (UserPrefs::accelerometerFactor) {
        case 2:
            ShowButton(buttonsBtn, "touch-active", false);
            ShowButton(tiltBtn, "tilt-deactive", true);
            ShowButton(steerBtn, "steering-deactivr", true);
            break;
        case 1:
            ShowButton(buttonsBtn, "touch-deactive", true);
            ShowButton(tiltBtn, "tilt-active", false);
            ShowButton(steerBtn, "steering-deactivr", true);
            break;
        case 0:
            ShowButton(buttonsBtn, "touch-deactive", true);
            ShowButton(tiltBtn, "tilt-deactive", true);
            ShowButton(steerBtn, "steering-active", false);
            break;
        default: break;
    }
    // Besides applying the sound state this saves the preferences, so every redraw also writes
    // them.
    SetSound();
    if (soundBtn)
        settings::SetSpriteUnder(soundBtn.Get(), UserPrefs::isSound ? "sound-on" : "sound-off");
    // Only the unit not chosen can be tapped; the chosen one's label is lit.
    auto unit = [](engine::Ref<engine::Object>& button, bool chosen) {
        engine::Object* o = button.Get();
        if (!o) return;
        if (auto* control = o->Get<engine::Control>()) control->interactable = !chosen;
        if (auto* label = o->GetInChildren<engine::Label>())
            label->color = chosen ? kChosenUnit : kOtherUnit;
    };
    // With isKPH true the km/h button is lit and takes no taps, while the mph button can be
    // tapped.
    unit(kphBtn, UserPrefs::isKPH);
    unit(mphBtn, !UserPrefs::isKPH);
    ShowNextVehicle();
}

// Finds the first locked vehicle and shows its picture with the coins still needed for it. It runs
// at every redraw, so with all vehicles open the picture may change after a settings tap.
void PauseMenuStatus::ShowNextVehicle() {
    // 0 doubles as "nothing locked", so this relies on the first vehicle being open from the
    // start. If vehicles 0 and 1 are open and 2 is locked, index becomes 2.
    int index = 0;
    for (size_t v = 0; v < UserPrefs::vehicleUnlockArray.size(); ++v)
        if (!UserPrefs::vehicleUnlockArray[v]) {
            index = int(v);
            break;
        }
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    // Shows the shortfall, not the price: a price of 5000 with 3200 coins gives 1800. With more
    // coins than the price, max keeps it at 0 instead of going negative.
    if (VehicleClass::Vehicle* vehicle =
            catalogue ? catalogue->GetVehicleFromIndex(index) : nullptr)
        popup::SetText(coinsRequiredLbl,
                       menus::GroupedCoins(std::max(0, vehicle->price - UserPrefs::totalCoins)));
    // Keeps the present picture when the list of names is shorter than the list of vehicles.
    auto show = [this](size_t at) {
        if (vehicleSprite && at < vehicleSpritesNames.size())
            vehicleSprite->sprite = vehicleSpritesNames[at];
    };
    if (index != 0) {
        show(size_t(index));
        return;
    }
    // Every vehicle is open: one of the first two is shown, and nothing is left to pay.
    static std::mt19937 draw{std::random_device{}()};
    show(size_t(std::uniform_int_distribution(0, 1)(draw)));
    // The references have different widget types, so they are cast to the common base to share one
    // loop. Nothing here enables them again.
    for (engine::Widget* w :
         {static_cast<engine::Widget*>(need.Get()), static_cast<engine::Widget*>(toUnlock.Get()),
          static_cast<engine::Widget*>(coinsRequiredLbl.Get()),
          static_cast<engine::Widget*>(coinsSprite.Get()),
          static_cast<engine::Widget*>(lockSprite.Get())})
        if (w) w->SetEnabled(false);
}

void PauseMenuStatus::SetSound() {
    GameManager::Instance().ChangeState(UserPrefs::isSound ? SoundState::UNMUTESOUND
                                                           : SoundState::MUTESOUND);
    UserPrefs::Save();
}

void PauseMenuListner::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    engine::World& world = engine::World::Get();
    // Found by going up from the tapped button. A button with no status above it still changes the
    // setting, but nothing is redrawn.
    PauseMenuStatus* status = clicked.GetInParent<PauseMenuStatus>();
    auto refresh = [status] {
        if (status) status->SetPauseMenuStatus();
    };
    if (name == "btnButtons" || name == "btnTilt" || name == "btnSteer") {
        UserPrefs::accelerometerFactor = name == "btnButtons" ? 2 : name == "btnTilt" ? 1 : 0;
        refresh();
        // The controls of the running level are told at once, so the new steering applies without
        // a restart. Where there is no "Steer" object, the preference alone is changed.
        if (engine::Object* steer = engine::Find("Steer"))
            if (auto* controls = steer->Get<SteerNew>()) controls->SetControlsOnRuntime();
    } else if (name == "btnSound") {
        // The flip comes first because the redraw reads isSound to pick the sprite and the sound
        // state.
        FlipSound(clicked);
        refresh();
    } else if (name == "btnHome") {
        UserPrefs::Save();
        Run();
        world.UnloadUnusedAssets();
        popup::ShowAd();
        popup::Click(GameState::LOADING);
        // The load is asynchronous, so the LOADING state is set before it starts.
        world.LoadSceneAsync(kDashboard);
    } else if (name == "btnRestart") {
        settings::ShowListener(false);
        UserPrefs::Save();
        Run();
        world.UnloadUnusedAssets();
        // Destroying the menu leads to its OnDestroy, which lets sound and time go on. The HUD is
        // removed as well before the level is loaded again.
        if (engine::Object* pause = engine::FindWithTag("levelPause")) engine::Destroy(*pause);
        popup::DestroyHud();
        world.UnloadUnusedAssets();
        popup::ShowAd();
        popup::Click(GameState::LOADING);
        SkipOffer::Reload();
    } else if (name == "vehicleSprite") {
        UserPrefs::Save();
        Run();
        world.UnloadUnusedAssets();
        popup::Click(GameState::LOADING);
        SkipOffer::LoadMenus();
    } else if (name == "btnContinue") {
        GameManager& game = GameManager::Instance();
        UserPrefs::Save();
        Run();
        // The previous state is logged before going back and the current one after, so the pair
        // shows which state the game returned to.
        engine::log::Error("{}", GameManager::StateName(game.previousGameState));
        popup::ClickBack();
        if (engine::Object* pause = engine::FindWithTag("levelPause")) engine::Destroy(*pause);
        engine::log::Error("{}", GameManager::StateName(game.currentGameState));
    } else if (name == "btnKPH" || name == "btnMPH") {
        UserPrefs::isKPH = name == "btnKPH";
        refresh();
    }
}

// Sets the preference first, since everything after it follows the new value: the sprite, the
// listener, the game's sound state and the taxi's own sources.
void PauseMenuListner::FlipSound(engine::Object& button) {
    UserPrefs::isSound = !UserPrefs::isSound;
    const bool on = UserPrefs::isSound;
    settings::SetSpriteUnder(&button, on ? "on" : "off");
    settings::ShowListener(on);
    GameManager::Instance().ChangeState(on ? SoundState::UNMUTESOUND : SoundState::MUTESOUND);
    UserPrefs::Save();
    TaxiSound(on);
}
