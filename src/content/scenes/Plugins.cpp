// The scene "Plugins": the long-lived managers with their editor values. The menu manager
// comes last: its creation loads the dashboard, and the others must be set up by then.

#include "content/scenes/Scenes.h"
#include "content/sounds/Sounds.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/MusicPlayer.h"
#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::AudioSource;
using engine::Object;
using engine::World;

AudioSource& AddSource(Object& object, bool loop) {
    auto& source = object.Add<AudioSource>();
    source.loop = loop;
    return source;
}

void BuildSoundManager(World& world) {
    Object& root = world.CreateObject("SoundManager");
    AddSource(root, true);  // `audio`: the music and loop source
    auto& manager = root.Add<SoundManager>();
    manager.isDualSound = false;
    manager.gamePlayEffectsSource = &AddSource(world.CreateObject("Effects", &root), false);
    manager.vehicleEngineSoundSource = &AddSource(world.CreateObject("Engine", &root), true);
    manager.vehicleReverseSource = &AddSource(world.CreateObject("Reverse", &root), true);
    manager.listner = &world.CreateObject("Listener", &root);

    manager.menuBGSound = Sounds::Get("menuMusic");
    manager.gamePlayBGSound = Sounds::Get("drivingMusic");
    manager.buttonClickSound = Sounds::Get("buttonClick");
    manager.levelFailSound = Sounds::Get("levelFail");
    manager.levelSuccessSound = Sounds::Get("levelSuccess");
    manager.popupsSound = Sounds::Get("popup");
    manager.vehicleCrashSound = Sounds::Get("vehicleCrash");
    manager.applauseSound = Sounds::Get("applause");
    manager.waterSplashSound = Sounds::Get("waterSplash");
    manager.shoutSound = Sounds::Get("shout");
    manager.explosion = Sounds::Get("explosion");
    manager.policeSiren = Sounds::Get("policeSiren");
    manager.policeWireless = {Sounds::Get("policeRadio1"), Sounds::Get("policeRadio2"),
                              Sounds::Get("policeRadio3")};
    manager.vehicleEngineSound = Sounds::Get("engine");
    manager.fireWorks = Sounds::Get("fireworks");
    manager.rocketSound = Sounds::Get("rocket");
    manager.ExplSound = Sounds::Get("missileExplosion");
    manager.indicatorStartSound = Sounds::Get("indicatorStart");
    manager.indicatorSound = Sounds::Get("indicator");
    manager.hornSound = Sounds::Get("horn");
    manager.reverseSound = Sounds::Get("reverseBeeper");
    manager.nextUsound = Sounds::Get("nextStop");
    manager.addCoinSound = Sounds::Get("coinsAdded");
    manager.CoinsDeductSound = Sounds::Get("coinsDeducted");
}

template <class Player>
void BuildMusicPlayer(World& world, const char* name, const char* clip) {
    Object& object = world.CreateObject(name);
    AddSource(object, true);
    object.Add<Player>().backgroundMusicClip = Sounds::Get(clip);
}

}  // namespace

void BuildPlugins(World& world) {
    world.CreateObject("GameManager").Add<GameManager>();
    BuildSoundManager(world);
    BuildMusicPlayer<BackgroundSoundManager>(world, "BackgroundSoundManager", "menuMusic");
    BuildMusicPlayer<GamePlaySound>(world, "GamePlaySound", "drivingMusic");

    auto& menus = world.CreateObject("MenuManager").Add<MenuManager>();
    if (menus.menuType == MenuManager::kNewMenus)
        menus.MenusArray = {"MenusNew/MainMenu", "MenusNew/VehicleSelectionMenu",
                            "MenusNew/EpisodeMenu", "MenusNew/Loading"};
    else
        menus.MenusArray = {"Menus/MainMenu", "Menus/VehicleSelectionMenu", "Menus/EpisodeMenu",
                            "Menus/LevelSelectionMenu", "Menus/Loading"};
    menus.isVehicleMenuPresent = false;
    menus.additionalUpgradeSelection = "Fuel";
}

}  // namespace content
