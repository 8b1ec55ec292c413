#pragma once
/// The garage's own view, on the root of its template (tag "VehicleSelectionMenu"): the coin
/// labels, the name of the vehicle on the stand, its three spec bars, the lock panel with the
/// price, the affordability hint and the Upgrades, Paint and Wheels tabs. At its start it shows
/// the current vehicle; every frame it shows the balance.
///
/// Fields content sets: the labels (coinslbl, TotalCoinsLbl, selectlevellbl, settingslbl,
/// nextBtnlbl, vehicleNameLbl, carBrakesLbl, carSpeedLbl, carHandlingLbl, Price), the bars' fills
/// (carBraking, carSpeed, carHandling, whose fillAmount is the value shown) and the bars
/// themselves (carBrakingFillBar, carSpeedFillBar, carHandlingFillBar, which pulse), the lock
/// panel (lockedView, UnlockedView, bigLock), enoughCoinsMsg, the tab buttons and pages, and
/// m_carStandController, customisePages; where the screen has them, allVehiclesInMenu (the
/// entries of a vehicle list) and the parts that the two layout switches move (the anchors,
/// centerAnchor, carStand).

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class CarStandController;

class VehicleSelectionMenuLocalize : public engine::Behaviour {
public:
    static constexpr const char* kTag = "VehicleSelectionMenu";
    // The sprites of a tab button's face, at rest and pressed.
    static constexpr const char* vehicleCustomBtnUp = "button";
    static constexpr const char* vehicleCustomBtnPress = "button-p";
    static constexpr int kUpgradesTab = 0;
    static constexpr int kPaintTab = 1;
    static constexpr int kWheelsTab = 2;
    /// The vehicle that has wheels but no paint page.
    static constexpr int kUnpaintedVehicle = 5;

    engine::Ref<engine::Label> coinslbl, TotalCoinsLbl;
    engine::Ref<engine::Label> selectlevellbl, settingslbl, nextBtnlbl;
    engine::Ref<engine::Label> vehicleNameLbl;
    engine::Ref<engine::Sprite> carBraking, carSpeed, carHandling;
    engine::Ref<engine::Label> carBrakesLbl, carSpeedLbl, carHandlingLbl;
    engine::Ref<engine::Object> carBrakingFillBar, carSpeedFillBar, carHandlingFillBar;
    engine::Ref<engine::Object> enoughCoinsMsg;
    engine::Ref<engine::Object> lockedView, UnlockedView, bigLock;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Object> UpgradesBtn, PaintBtn, WheelsBtn;  // each with a face sprite
    engine::Ref<engine::Object> UpgradesPanel, PaintPanel, WheelsPanel;
    engine::Ref<CarStandController> m_carStandController;
    engine::Ref<engine::Widget> customisePages;  // rest, dimmed, while the vehicle is locked
    std::array<engine::Ref<engine::Object>, 6> allVehiclesInMenu;
    engine::Ref<engine::Object> topAnchor, bottomAnchor, leftAnchor, rightAnchor;
    engine::Ref<engine::Object> topAnchorMain, bottomAnchorMain, rightAnchorMain;
    engine::Ref<engine::Object> centerAnchor, carStand;

    /// The garage on screen, if there is one.
    static VehicleSelectionMenuLocalize* Find();
    /// The name of the vehicle at a 0-based index, or nothing past the six.
    static const char* VehicleName(int index);
    /// Whether the vehicle of that number is owned: only the vehicles with an unlock flag can be.
    static bool IsUnlocked(int vehicle);

    void updateCoions();
    void updateSpecsWindow(int carNumber);
    void updateNames();
    void updateLockPanel();
    void VehicleCustomBtnAction(int index);
    void checkEnoughCoinMsg();
    /// Pulses a fill bar: 1 braking, 2 handling, 3 speed.
    void scaleOnUpgrade(int upgradeItem);
    void ResetLock();
    /// The lock sprite of each entry of a vehicle list, by the unlock flag of vehicles 2 to 7.
    void checkLockedvehicles();
    /// From the vehicle choice to the main layout: the choice's anchors slide out and the main
    /// ones slide in; switchToBikeSelectMenuAnchors goes back.
    void switchToMainMenuAnchors();
    void switchToBikeSelectMenuAnchors();
    void showInfoBtn(bool) {}

    /// After an arrow tap: the stand, the specs, the overlays and the lock of the vehicle now
    /// under the cursor, which becomes the current one.
    void ShowSelectedVehicle();

private:
    void OnStart() override;
    void OnFrame() override;

    int openTab = kUpgradesTab;
};
