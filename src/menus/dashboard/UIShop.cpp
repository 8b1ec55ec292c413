/*
 * Adds the coins before raising the coins-changed event, so listeners redraw after the credit.
 */
#include "menus/dashboard/UIShop.h"

#include "core/GameManager.h"
#include "menus/dashboard/SceneMenuManagerDashboard.h"

void UIShop::OnCoinsPurchases(int coins) {
    GameManager::Instance().AddCoins(coins);
    if (SceneMenuManagerDashboard* manager = MenuManagerDashboard()) manager->CurrencyUpdated();
}
