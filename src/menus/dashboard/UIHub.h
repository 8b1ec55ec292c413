#pragma once
/// The dashboard's top bar: the coin balance, shown again whenever the dashboard says it
/// changed, and the button to the shop. It stays up with the main menu.
///
/// Fields content sets: m_currencyText.

#include "engine/ui/Event.h"
#include "engine/ui/Label.h"
#include "menus/dashboard/UIDashboardMenuBase.h"

class UIHub : public UIDashboardMenuBase {
public:
    engine::Ref<engine::Label> m_currencyText;

    bool MenuCanBeClosedByBackButton() const override { return false; }

    void OnShop();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void RefreshCoins();

    engine::Ref<SceneMenuManagerDashboard> subscribedTo;
    engine::Event<>::Id subscription = 0;
};
