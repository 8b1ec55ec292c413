/*
 * Moves the player through the full-screen menus listed in MenusArray, with currentMenu as the
 * position in that list. A template's last path part serves both as the tag of its object and, in
 * upper case, as the name of its GameState, so list, tags and enumeration must agree. A step
 * forward or back changes the index, then the game state, then shows the new template and destroys
 * the old one. Reaching the loading template starts the episode scene, and the back key is
 * answered according to the current game state.
 */
#include "core/MenuManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "hud/SubMenusNew.h"
#include "services/bridge/OpalineManager.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

constexpr const char* kDashboardScene = "UIDashboard";
// Usual positions of the fixed templates, used by ShowFixed when MenusArray does not hold the
// resolved path.
constexpr int kLauncherMenu = 0;
constexpr int kGarageMenu = 1;
constexpr int kEpisodeMenu = 2;
constexpr int kLoadingMenu = 3;

constexpr std::array<const char*, Constants::episodes> kEpisodeScenes{
    Constants::SCENE_EPISODE1, Constants::SCENE_EPISODE2, Constants::SCENE_EPISODE3};

GameManager& Game() {
    return GameManager::Instance();
}

// A listed popup is only hidden; anything else is destroyed, and what nothing uses any more is
// released.
bool DestroyTagged(std::string_view tag) {
    return SubMenusNew::ClosePopupTagged(tag);
}

// Works because the state is passed by value: ChangeState overwrites previousGameState with the
// state being left. After GAMEPLAY to LEVELEXIT, this goes to GAMEPLAY and previousGameState is
// then LEVELEXIT, so a second call in a row would swap back.
void Return() {
    Game().ChangeState(SoundState::BUTTONCLICKSOUND, Game().previousGameState);
}

std::string Upper(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for negative char values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// "MenusNew/EpisodeMenu" gives "EpisodeMenu"; a path without a slash is returned whole.
std::string MenuManager::TemplateName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The whole hierarchy is kept across scene loads, so the menu position and the back key handling
// go on working in the level scene.
void MenuManager::OnCreate() {
    StartNewMenus();
    GetObject().Root().DontDestroyOnLoad();
}

void MenuManager::StartNewMenus() {
    OpalineManager::Instance().ShowBanner();
    GameState state = Game().currentGameState;
    // The older menus open on their main menu when the player comes from the dashboard.
    if (menuType != kNewMenus && state == GameState::VEHICLESELECTIONMENU &&
        SceneBeforeThis() == kDashboardScene) {
        Game().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::MAINMENU);
        ShowFixed("MenusNew/MainMenu", kLauncherMenu);
        return;
    }
    // Picks the first screen from the state that was set before this object was created. States
    // without a menu here load the dashboard scene instead.
    switch (state) {
        case GameState::EPISODEMENU: ShowFixed("MenusNew/EpisodeMenu", kEpisodeMenu); break;
        case GameState::VEHICLESELECTIONMENU:
            ShowFixed("MenusNew/VehicleSelectionMenu", kGarageMenu);
            break;
        case GameState::STORE:
            engine::World::Get().LoadSceneAsync(kDashboardScene);
            currentMenu = kGarageMenu;
            break;
        case GameState::LOADING: ShowFixed("MenusNew/Loading", kLoadingMenu); break;
        case GameState::VEHICLEUPGRADEMENU:
            // The garage on its upgrades page: it steps on to the episode menu like the garage.
            engine::Instantiate(TemplatePath("MenusNew/VehicleUpgradeMenu"));
            currentMenu = kGarageMenu;
            break;
        default:
            engine::World::Get().LoadSceneAsync(kDashboardScene);
            currentMenu = kLauncherMenu;
            break;
    }
}

// For older menus "MenusNew/Loading" becomes "Menus/Loading"; paths with another prefix, and all
// paths of the newer menus, pass through unchanged.
std::string MenuManager::TemplatePath(std::string_view path) const {
    constexpr std::string_view kNewer = "MenusNew/";
    std::string resolved(path);
    if (menuType != kNewMenus && resolved.starts_with(kNewer))
        resolved.replace(0, kNewer.size(), "Menus/");
    return resolved;
}

// A fixed template and its place: where the list holds it, else the usual index.
void MenuManager::ShowFixed(std::string_view path, int index) {
    std::string resolved = TemplatePath(path);
    engine::Instantiate(resolved);
    // Compares the resolved path, so the list entries must carry the folder of the menu type in
    // use to be found.
    auto at = std::find(MenusArray.begin(), MenusArray.end(), resolved);
    currentMenu = at != MenusArray.end() ? static_cast<int>(at - MenusArray.begin()) : index;
}

// Until OnFrame has noted a scene change, lastScene still names the scene that was left;
// afterwards it equals the active scene and sceneBefore holds the older one. The test covers both
// moments.
std::string MenuManager::SceneBeforeThis() const {
    return engine::World::Get().ActiveScene() == lastScene ? sceneBefore : lastScene;
}

void MenuManager::ShowCurrentMenu() {
    std::string path = MenuAt(currentMenu);
    // The tag test prevents a second copy when the menu is still on screen.
    if (!path.empty() && !engine::FindWithTag(TemplateName(path))) engine::Instantiate(path);
}

// An index outside the list is logged and gives an empty path, which the callers treat as nothing
// to show or destroy.
std::string MenuManager::MenuAt(int index) const {
    if (index >= 0 && index < static_cast<int>(MenusArray.size()))
        return MenusArray[static_cast<size_t>(index)];
    engine::log::Error("No menu template at index {} of {}", index, MenusArray.size());
    return {};
}

void MenuManager::ShowTemplate(int index) {
    std::string path = MenuAt(index);
    if (!path.empty()) engine::Instantiate(path);
}

void MenuManager::DestroyTemplateObject(int index) {
    std::string path = MenuAt(index);
    if (!path.empty()) DestroyTagged(TemplateName(path));
}

void MenuManager::SwitchNextMenu() {
    // At the last entry the index and the state stay untouched. With four templates, index 3 is
    // refused because 3 + 1 is not below 4.
    if (currentMenu + 1 >= static_cast<int>(MenusArray.size())) {
        engine::log::Error("No menu after {}", currentMenu);
        return;
    }
    ++currentMenu;
    // ChangeState reads currentMenu, so the index must move first. The state is set before the
    // template is created, so the new menu starts with its own state already current.
    ChangeState();
    ShowTemplate(currentMenu);
    DestroyTemplateObject(currentMenu - 1);
}

void MenuManager::SwitchPreviousMenu() {
    // Judged by the list entry at currentMenu and not by the game state, which may be that of the
    // upgrades page sharing the garage's index.
    auto shown = ParseTemplateState(currentMenu);
    // The newer garage steps back to the dashboard; the older vehicle selector to its main menu.
    if (currentMenu <= kLauncherMenu ||
        (menuType == kNewMenus && shown == GameState::VEHICLESELECTIONMENU)) {
        BackToDashboard();
        return;
    }
    --currentMenu;
    ChangeState();
    ShowTemplate(currentMenu);
    DestroyTemplateObject(currentMenu + 1);
}

// The garage is the first screen of the menu scene: stepping back from it returns to the
// dashboard's main menu, which the dashboard shows for MAINMENU.
void MenuManager::BackToDashboard() {
    Game().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::MAINMENU);
    // Must run before currentMenu is reset, or the lookup would use the main menu's entry and
    // leave the garage object standing.
    DestroyTemplateObject(currentMenu);
    currentMenu = kLauncherMenu;
    engine::World::Get().LoadSceneAsync(kDashboardScene);
}

// "Menus/EpisodeMenu" is cut to "EpisodeMenu", raised to "EPISODEMENU" and found as a state. An
// index outside the list or a name that matches no state gives nullopt.
std::optional<GameManager::GameState> MenuManager::ParseTemplateState(int index) const {
    if (index < 0 || index >= static_cast<int>(MenusArray.size())) return std::nullopt;
    return GameManager::ParseState(Upper(TemplateName(MenusArray[static_cast<size_t>(index)])));
}

// Brings the game state in line with the template at currentMenu. Only the five menu states and
// LOADING are acted on; a template naming another state changes nothing.
void MenuManager::ChangeState() {
    auto state = ParseTemplateState(currentMenu);
    if (!state) {
        engine::log::Error("Menu template {} names no game state", MenuAt(currentMenu));
        return;
    }
    switch (*state) {
        case GameState::MAINMENU:
        case GameState::EPISODEMENU:
        case GameState::LEVELSELECTIONMENU:
        case GameState::VEHICLESELECTIONMENU:
        case GameState::VEHICLEUPGRADEMENU:
            Game().ChangeState(SoundState::BUTTONCLICKSOUND, *state);
            break;
        case GameState::LOADING:
            Game().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::LOADING);
            StartRoutine(LoadScene(0));
            break;
        default: break;
    }
}

void MenuManager::ChangeState(int state) {
    // The range is checked before the cast because GameManager::ChangeState accepts whatever value
    // it is given.
    if (state < 0 || state >= GameManager::kGameStateCount) {
        engine::log::Error("No game state {}", state);
        return;
    }
    Game().ChangeState(static_cast<GameState>(state));
}

engine::Routine MenuManager::LoadScene(float /*waitTime*/) {
    engine::Instantiate(menuType == kNewMenus ? "MenusNew/Loading" : "Menus/Loading");
    // Drops the handle of an earlier load, so the wait at the end can only concern the load
    // started here.
    async.reset();
    int episode = UserPrefs::currentEpisode;
    if (episode >= 1 && episode <= Constants::episodes) {
        // Records the balance at the start of the level, before the episode scene begins to load.
        BK_COINS_AT_LEVEL_START = UserPrefs::totalCoins;
        // Episodes count from 1, so episode 2 loads kEpisodeScenes[1].
        async =
            engine::World::Get().LoadSceneAsync(kEpisodeScenes[static_cast<size_t>(episode - 1)]);
    }
    Game().ChangeState(SoundState::VEHICLESTARTSOUND, GameState::GAMEPLAY);
    if (async) co_await async;
}

void MenuManager::OnFrame() {
    if (const std::string& active = engine::World::Get().ActiveScene(); active != lastScene) {
        // The order matters: on a change from the dashboard to a menu scene, sceneBefore takes the
        // dashboard's name before lastScene is overwritten.
        sceneBefore = lastScene;
        lastScene = active;
    }
    if (engine::Input::Exists() && engine::Input::Instance().BackPressed()) BackButtonHandling();
}

void MenuManager::BackButtonHandling() {
    // An open thank-you popup takes the key press for itself, whatever the state; the screen below
    // reacts only to the next press.
    if (DestroyTagged("LevelThankyou")) return;
    GameManager& game = Game();
    switch (game.currentGameState) {
        case GameState::MAINMENU:
            engine::log::Error("in MAINMENU state");
            if (menuType == kNewMenus) {
                engine::World::Get().Quit();
            } else {
                engine::Instantiate("SubMenus/LevelRewardMenu");
                game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::REWARDMENU);
            }
            break;
        case GameState::VEHICLESELECTIONMENU:
            engine::log::Error("in VEHICLESELECTIONMENU state");
            SwitchPreviousMenu();
            break;
        case GameState::VEHICLEUPGRADEMENU:  // the garage after one of its popups
        case GameState::EPISODEMENU:
        case GameState::LEVELSELECTIONMENU: SwitchPreviousMenu(); break;
        case GameState::GAMEPLAY:
            // Only the state changes here; GameManager hands it on to the popup switcher.
            game.ChangeState(SoundState::BUTTONCLICKSOUND,
                             menuType == kNewMenus ? GameState::PAUSED : GameState::LEVELEXIT);
            break;
        case GameState::RATEUS: Return(); break;
        case GameState::OUTOFCOINS:
            // The state is left only if a popup was really closed; with none found, the key press
            // has no effect.
            if (DestroyTagged("LevelOutOfCoins")) Return();
            break;
        case GameState::STORE:
            DestroyTagged("StoreMenu");
            Return();
            // OpenStore removes the episode menu, so the older menus have to put their current
            // screen back after the store closes.
            if (menuType != kNewMenus) ShowCurrentMenu();
            break;
        case GameState::LEVELSETTINGS:
            DestroyTagged("LevelSettings");
            DestroyTagged("StoreMenu");
            // The newer settings popup stands over the screen it was opened from, which the back
            // key returns to; the main menu state there would make the next back key quit.
            game.ChangeState(SoundState::BUTTONCLICKSOUND,
                             menuType == kNewMenus ? game.previousGameState : GameState::MAINMENU);
            engine::log::Info("current state is {}", GameManager::StateName(game.currentGameState));
            break;
        case GameState::LEVELEXIT:
            DestroyTagged("LevelEnd");
            Return();
            break;
        case GameState::THANKYOU:
            DestroyTagged("LevelThankyou");
            game.ChangeState(game.previousGameState);
            break;
        case GameState::EPISODEUNLOCK:
            DestroyTagged("LevelUnlockEpisode");
            Return();
            break;
        case GameState::REWARDMENU:
            DestroyTagged("RewardMenu");
            engine::World::Get().Quit();
            break;
        case GameState::LOCKEDLEVELUNLOCK:
            DestroyTagged("LockedLevelSkip");
            Return();
            break;
        default: break;
    }
}

void MenuManager::OpenStore() {
    // Comes first so that previousGameState remembers the screen the store was opened from, which
    // the back key returns to.
    Game().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::STORE);
    DestroyTagged("EpisodeMenu");
    engine::Instantiate("Menus/StoreMenu");
}

void MenuManager::ReloadCurrentMenu() {
    DestroyTemplateObject(currentMenu - 1);
    ShowTemplate(currentMenu);
}

void MenuManager::unlockAllEpisodes() {
    // Once the flag is set, further calls return early and cause no save. The flag and the array
    // are both set before the single save, so they are written together.
    if (UserPrefs::isAllEpisdoesUnlock) return;
    UserPrefs::isAllEpisdoesUnlock = true;
    UserPrefs::episodeUnlockArray.fill(true);
    UserPrefs::Save();
}

void MenuManager::unlockAllVehicles() {
    if (UserPrefs::isAllVehiclesUnlock) return;
    UserPrefs::isAllVehiclesUnlock = true;
    // Opens every vehicle slot, however many the array has; the flag alone does not change the
    // single slots.
    UserPrefs::vehicleUnlockArray.fill(true);
    UserPrefs::Save();
}
