#pragma once
/// The newer popups: objects placed in each scene beforehand, which the scene hands over with
/// SetMenus. A popup is shown by activating the listed object and closed by deactivating it; a
/// listed popup is never destroyed, whoever closes it (ClosePopup). A popup answers to both
/// names of its row in the popup table.
///
/// Set by content: the scene's popups, through SetMenus.

#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SingeltonBase.h"

class SubMenusNew : public SingeltonBase<SubMenusNew> {
public:
    /// The popups of the current scene; the first entry with a matching name wins, and entries
    /// whose objects are gone are passed over.
    std::vector<engine::Ref<engine::Object>> m_menus;

    /// Each scene hands over its own popups, replacing those of the scene before.
    void SetMenus(std::vector<engine::Ref<engine::Object>> menus);
    void SwitchMenu(GameManager::GameState state);
    /// Closes the popup of the state being left.
    void DestoryPreviousMenu(GameManager::GameState previous);
    /// Turns the dim background on.
    void EnableBackground();

    /// Closes a popup: hidden if it is a listed popup, destroyed otherwise.
    static void ClosePopup(engine::Object& popup);
    /// Closes the active object with that tag, if any; returns whether there was one.
    static bool ClosePopupTagged(std::string_view tag);

private:
    engine::Object* FindMenu(std::string_view name) const;
    void ShowMenu(std::string_view name);
    void CloseMenu(std::string_view name);
    bool Lists(const engine::Object& popup) const;
    /// The policeman takes his position at the crime scene (or looks at the accident).
    void PoliceCutScene();
    engine::Routine LookTowardsCrimeScene();
    engine::Routine LookTowardsAccidentScene();
};
