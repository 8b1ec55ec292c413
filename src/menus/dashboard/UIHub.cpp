/*
 * Keeps the coin label in step with the saved balance: it is drawn once at start, then again
 * whenever the dashboard's manager raises its coins-changed event.
 */
#include "menus/dashboard/UIHub.h"

#include <string>

#include "core/UserPrefs.h"
#include "menus/dashboard/SceneMenuManagerDashboard.h"

void UIHub::OnStart() {
    UserPrefs::Load();
    if (SceneMenuManagerDashboard* manager = MenuManagerDashboard()) {
        subscribedTo = manager;
        subscription = manager->m_currencyUpdated.Add([this] { RefreshCoins(); });
    }
    RefreshCoins();
}

// Removal goes to the manager that was subscribed to, not to a fresh lookup, and is skipped when
// that manager is gone.
void UIHub::OnDestroy() {
    if (SceneMenuManagerDashboard* manager = subscribedTo.Get())
        manager->m_currencyUpdated.Remove(subscription);
}

// A plain number, without group separators: the hub's bar is narrow.
void UIHub::RefreshCoins() {
    if (engine::Label* text = m_currencyText.Get())
        text->text = std::to_string(UserPrefs::totalCoins);
}

void UIHub::OnShop() {
    if (SceneMenuManagerDashboard* manager = MenuManagerDashboard())
        manager->ShowMenu(eUIMenuDashboard::Shop);
}
