// The scene "Plugins": the long-lived managers with their editor values. The menu manager
// comes last: its creation loads the dashboard, and the others must be set up by then.

#include "content/scenes/Scenes.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/MusicPlayer.h"
#include "core/SaveFailureNotice.h"
#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "menus/older/StoreMenuListener.h"
#include "services/bridge/AdsManager.h"
#include "services/bridge/LocalNotificationManager.h"
#include "services/bridge/LocalNotifications.h"
#include "services/bridge/OpalineManager.h"
#include "services/sdk/OpalineScreen.h"

namespace content {
namespace {

using engine::AudioSource;
using engine::Object;
using engine::Vec2;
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

constexpr int kOverEverything = 100;
constexpr Vec2 kToastSize{640, 96};
constexpr float kToastMargin = 16;

/// A card at the top centre, below `down` cards' room, that lets touches through: a title and a
/// line of text.
struct ToastParts {
    engine::Sprite* card;
    engine::Label* title;
    engine::Label* text;
};
ToastParts Toast(Object& root, const char* name, const char* title, const char* text, int down) {
    engine::Sprite& card = *kit::Panel(root, name, kToastSize).Get();
    card.SetAnchor(engine::Anchor::Top);
    card.SetPosition({0, -kToastMargin - float(down) * (kToastSize.y + kToastMargin)});
    card.raycastTarget = false;
    auto line = [&](const char* label, float size, engine::Color color, const char* font, float y) {
        engine::Label& made = kit::MakeLabel(card.GetObject(), label, "", size, color, font);
        made.SetAnchor(engine::Anchor::StretchTop);
        made.size = {-2 * kToastMargin, size + 8};
        made.SetPosition({0, y});
        return &made;
    };
    return {&card, line(title, 24, palette::kTaxiYellow, engine::kTitleFont, -12),
            line(text, 18, palette::kMuted, engine::kBodyFont, -52)};
}

/// The services' own canvas, above every screen and popup: the consent dialog, the banner, the
/// full-screen ads and the notifications that fall due while the game runs.
void BuildServicesScreen(World& world) {
    Object& root = world.CreateObject("ServicesCanvas");
    root.Add<engine::Canvas>().sortOrder = kOverEverything;
    root.DontDestroyOnLoad();

    auto& screen = world.CreateObject("OpalineScreen", &root).Add<OpalineScreen>();
    screen.SetAnchor(engine::Anchor::Stretch);
    screen.pivot = Vec2(0);
    screen.size = Vec2(0);

    // A notification that falls due.
    ToastParts toast = Toast(root, "NotificationToast", "NotificationTitle", "NotificationText", 0);
    auto& banner = root.Add<LocalNotificationBanner>();
    banner.panel = &toast.card->GetObject();
    banner.title = toast.title;
    banner.text = toast.text;
}

/// The card that says, once, that progress cannot be saved; below a notification's.
void BuildSaveNotice(World& world) {
    Object& root = world.CreateObject("SaveNoticeCanvas");
    root.Add<engine::Canvas>().sortOrder = kOverEverything;
    root.DontDestroyOnLoad();
    ToastParts toast = Toast(root, "SaveFailedToast", "SaveFailedTitle", "SaveFailedText", 1);
    toast.title->text = engine::Text("SaveFailedTitle");
    toast.text->text = engine::Text("SaveFailedText");
    root.Add<SaveFailureNotice>().panel = &toast.card->GetObject();
}

}  // namespace

void BuildPlugins(World& world) {
    world.CreateObject("GameManager").Add<GameManager>();
    BuildSoundManager(world);
    BuildMusicPlayer<BackgroundSoundManager>(world, "BackgroundSoundManager", "menuMusic");
    BuildMusicPlayer<GamePlaySound>(world, "GamePlaySound", "drivingMusic");

    // The services come before the menus: the menu manager's creation asks for the banner.
    // The bridge first: it hands the services their data folder before anything loads them.
    world.CreateObject("OpalineManager").Add<OpalineManager>();
    BuildServicesScreen(world);
    BuildSaveNotice(world);
    world.CreateObject("AdsManager").Add<AdsManager>();
    world.CreateObject("GAManager").Add<GAManager>();
    world.CreateObject("TapStreamManager").Add<TapStreamManager>();
    world.CreateObject("StoreManager").Add<StoreManager>();
    Object& notifications = world.CreateObject("LocalNotificationManager");
    notifications.Add<LocalNotificationManager>();
    notifications.DontDestroyOnLoad();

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
