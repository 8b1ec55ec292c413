#pragma once
/// The persistent manager of the menu scene's screens and of the step from the menus into a
/// level: steps forward and back through the menu templates (each template's name, upper-cased,
/// is the game state it stands for), answers the back key in every state, and loads the current
/// episode's level scene. Its menu type selects the newer (2) or the older menus and popups.
///
/// Set by content: menuType (from defaultMenuType), additionalUpgradeSelection, MenusArray (the
/// templates' resource paths in stepping order: garage at 1, episode menu at 2, loading at 3),
/// isVehicleMenuPresent.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SingeltonBase.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

class MenuManager : public SingeltonBase<MenuManager> {
public:
    static constexpr int kNewMenus = 2;
    static constexpr int kOlderMenus = 1;
    /// The menu type a new manager takes; the app sets kOlderMenus for the first generation.
    static inline int defaultMenuType = kNewMenus;
    /// The balance when the level scene started loading; the level-complete popup counts from it.
    static inline int BK_COINS_AT_LEVEL_START = 0;

    int menuType = defaultMenuType;
    std::string additionalUpgradeSelection;
    std::vector<std::string> MenusArray;
    bool isVehicleMenuPresent = false;

    // State.
    int currentMenu = 0;
    std::shared_ptr<engine::SceneLoad> async;  // the level scene's load

    /// Shows the banner and the menu of the current game state.
    void StartNewMenus();
    void SwitchNextMenu();
    /// One template back; from the garage (or the first template) back to the dashboard.
    void SwitchPreviousMenu();
    /// Turns the current template into its game state; the loading template starts the level.
    void ChangeState();
    void ChangeState(int state);
    /// Instantiates the loading screen, starts loading the episode's scene and enters GAMEPLAY
    /// in the same frame, then waits for the load.
    engine::Routine LoadScene(float waitTime);
    void BackButtonHandling();

    void OpenStore();
    void ReloadCurrentMenu();
    void unlockAllEpisodes();
    void unlockAllVehicles();

    /// A fixed newer template's path as this menu type has it: "Menus/..." for the older menus.
    std::string TemplatePath(std::string_view path) const;
    /// Shows the current template again when a screen over it had destroyed it.
    void ShowCurrentMenu();

    /// The name of a template: the last part of its resource path.
    static std::string TemplateName(const std::string& path);

protected:
    /// Replaces the base's step: no duplicate test, and registered only when Instance is read.
    void OnCreate() override;

private:
    void OnFrame() override;

    /// The template at that index, or an empty name (logged) outside the list.
    std::string MenuAt(int index) const;
    std::optional<GameManager::GameState> ParseTemplateState(int index) const;
    void ShowTemplate(int index);
    void DestroyTemplateObject(int index);
    void BackToDashboard();
    void ShowFixed(std::string_view path, int index);
    /// The scene that was open before the current one.
    std::string SceneBeforeThis() const;

    std::string lastScene, sceneBefore;
};
