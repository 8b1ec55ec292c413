#pragma once
/// The garage's buttons: the arrows that cycle the four vehicles with unlock flags, the way on
/// with the vehicle on the stand (or the offer to buy it while it is locked), the tabs, the coin,
/// settings and back buttons, the control-mode switch, the information and lock popups, a
/// direct choice from a list of vehicles and the studio's social pages. One listener serves every
/// button of the screen and acts on the name of the one tapped; every tap ends with the click and
/// a save.
///
/// Content sets: secondVehicleCoinsPanel, thirdVehicleCoinsPanel (the price panels of vehicles 2
/// and 3, on the button named "Vehicle1") and SocialBG (lit under the social buttons), where the
/// screen has them.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Widget.h"

class VehicleSelectionMenuListenerNew : public engine::Behaviour {
public:
    /// The 0-based index of the vehicle under the cursor.
    static inline int selectedVehicleIndex = 0;
    /// The arrows cycle the vehicles with unlock flags.
    static constexpr int kCycledVehicles = 4;

    engine::Ref<engine::Widget> secondVehicleCoinsPanel, thirdVehicleCoinsPanel;
    engine::Ref<engine::Object> SocialBG;

    void OnClick(engine::Object& clicked);
    /// The pointer over or off the button: the social buttons light SocialBG.
    void OnHover(engine::Object& hovered, bool over);

    /// The buy request for UserPrefs::currentVehicle: the confirmation, or the coins popup.
    static void BuyRequest();
    void ShowSettingMenu();
    void ShowFacebook();
    void ShowTwitter();
    void ShowGooglePlus() {}
    /// Shows the price panel of vehicles 2 and 3 while they are locked.
    void setVehicleCoinsPanel();
    /// Pays for the current episode from the older price table, when the balance allows.
    void PurchaseEpisode();

    // The rewards service's answers, by name.
    void getUnawardedCurrency(const std::string& message);
    void onError(const std::string& message);
    void onZoneAlreadyFulfilled(const std::string& message);
    void onGameClosed(const std::string&) {}

private:
    void OnStart() override;
};
