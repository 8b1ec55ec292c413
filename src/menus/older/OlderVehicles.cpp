/*
 * Keeps a column of vehicle pictures, its lock, price and bars in step with
 * UserPrefs::currentSelectedVehicle, and sells the vehicle on show. That value counts from 1 and
 * is the vehicle being looked at; currentVehicle is the one in use, and a slide changes it only
 * when the vehicle reached is unlocked. A swipe or an arrow button changes the selection, starts
 * the panel's move and refreshes the overlay a moment later. The button listener finds the
 * selector by its tag.
 */
#include "menus/older/OlderVehicles.h"

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "menus/older/OlderRules.h"

namespace {

using GameState = GameManager::GameState;
constexpr const char* kDashboard = "UIDashboard";

// The steps are uneven, so a fill is looked up and not computed: value 1 fills 0.075 of the bar, 8
// half of it and 15 all of it.
constexpr std::array<float, 15> kFills{0.075f, 0.13f, 0.185f, 0.245f, 0.31f,  0.37f,  0.43f, 0.5f,
                                       0.565f, 0.63f, 0.7f,   0.765f, 0.835f, 0.905f, 1.0f};

// A number outside the array counts as locked and is never used as an index.
bool Unlocked(int vehicle) {
    return vehicle >= 1 && vehicle <= UserPrefs::kUnlockableVehicles &&
           UserPrefs::vehicleUnlockArray[size_t(vehicle - 1)];
}

void SetTouchable(engine::Object* o, bool on) {
    if (!o) return;
    if (auto* control = o->Get<engine::Control>()) control->interactable = on;
}

// Null when the panel is not found, so callers test the result before using it.
VehicleSelectionDragScript* Selector() {
    engine::Object* o = engine::FindWithTag("vehicleMenuPanel");
    return o ? o->Get<VehicleSelectionDragScript>() : nullptr;
}

}  // namespace

float VehicleSelectionDragScript::Fill(int value) {
    return value >= 1 && value <= int(kFills.size()) ? kFills[size_t(value - 1)] : 0;
}

int VehicleSelectionDragScript::Price(int vehicle) {
    return vehicle >= 1 && vehicle <= int(Constants::vehiclePriceArray.size())
               ? Constants::vehiclePriceArray[size_t(vehicle - 1)]
               : 0;
}

void VehicleSelectionDragScript::OnStart() {
    // Browsing starts at the vehicle in use. The clamp matters because MoveToSelected indexes
    // kPanelY without a check.
    UserPrefs::currentSelectedVehicle = std::clamp(UserPrefs::currentVehicle, 1, kVehicles);
    engine::log::Info("curent vehicle {}", UserPrefs::currentVehicle);
    MoveToSelected();
    Invoke(0.2f, [this] { updateOverlay(); });
}

void VehicleSelectionDragScript::MoveToSelected() {
    // Must be 1 to 3 here: OnStart clamps it, and the slides stop at either end.
    const int s = UserPrefs::currentSelectedVehicle;
    if (panel)
        engine::Tween::MoveTo(*panel, {.position = engine::Vec3(kPanelX, kPanelY[size_t(s - 1)], 0),
                                       .time = 1,
                                       .local = true});
    // The arrow that would lead past an end is switched off: the top one at vehicle 1, the bottom
    // one at vehicle 3.
    SetTouchable(btnTop.Get(), s != 1);
    SetTouchable(btnBottom.Get(), s != kVehicles);
}

void VehicleSelectionDragScript::OnFrame() {
    if (!engine::Input::Exists()) return;
    const engine::Input& input = engine::Input::Instance();
    if (!input.ReleasedThisFrame()) return;
    startPos = input.PressPosition().y;
    const float dy = input.ReleasePosition().y - startPos;  // screen y grows upward
    // A finger going from y 700 down to 500 gives -200 and shows the previous vehicle; exactly 100
    // either way does nothing.
    if (dy < -kSwipe)
        SlideTop();
    else if (dy > kSwipe)
        SlideBottom();
}

void VehicleSelectionDragScript::SlideTop() {
    // A reference, so the step below changes the stored selection itself.
    int& s = UserPrefs::currentSelectedVehicle;
    if (s <= 1) return;
    --s;
    MoveToSelected();
    // Showing an owned vehicle is enough to put it in use; a locked one leaves currentVehicle as
    // it was.
    if (Unlocked(s)) UserPrefs::currentVehicle = s;
    // The panel travels for a second, so the lock and bars change while it is still moving. The
    // selection is read when the call runs, so after two quick swipes both refreshes show the last
    // vehicle.
    Invoke(0.2f, [this] { updateOverlay(); });
}

void VehicleSelectionDragScript::SlideBottom() {
    int& s = UserPrefs::currentSelectedVehicle;
    if (s >= kVehicles) return;
    ++s;
    MoveToSelected();
    if (Unlocked(s)) UserPrefs::currentVehicle = s;
    Invoke(0.2f, [this] { updateOverlay(); });
}

void VehicleSelectionDragScript::updateOverlay() {
    const int s = std::clamp(UserPrefs::currentSelectedVehicle, 1, kVehicles);
    if (VehicleOverlay) VehicleOverlay->SetActive(!Unlocked(s));
    if (!Unlocked(s) && VehiclePrice) VehiclePrice->text = std::to_string(Price(s));
    engine::log::Info("vehicle attributes called. {}", UserPrefs::currentVehicle - 1);
    const size_t at = size_t(s - 1);
    // Takes a finished fill: the five ratings go through Fill first, while vehicleSelectionArray
    // is used as it stands.
    auto set = [](engine::Ref<engine::Sprite>& bar, float fill) {
        if (bar) bar->fillAmount = fill;
    };
    set(AccelerateSlider, Fill(Constants::vehicleAccelerationArray[at]));
    set(HandlingSlider, Fill(Constants::vehicleHandlingArray[at]));
    set(SpeedSlider, Fill(Constants::vehicleSpeedArray[at]));
    set(ResistanceSlider, Fill(Constants::vehicleResistanceArray[at]));
    set(BrakeSlider, Fill(Constants::vehicleBrakingArray[at]));
    set(VehicleSelectionSlider, Constants::vehicleSelectionArray[at]);
}

void VehicleSelectionDragScript::updateOverlayAllUnLock() {
    if (std::ranges::any_of(UserPrefs::vehicleUnlockArray, [](bool b) { return b; }) &&
        VehicleOverlay)
        VehicleOverlay->SetActive(false);
    older::HideTagged("UnlockAllVehicles");
}

void VehicleSelectionDragScript::UnLockAllVehicles() {
    // Filled before updateOverlayAllUnLock, which reads this array.
    UserPrefs::vehicleUnlockArray.fill(true);
    UserPrefs::isAllVehiclesUnlock = true;
    updateOverlayAllUnLock();
}

void VehicleSelectionMenuListener::OnStart() {
    older::RefreshStoreLabel();
    if (GetObject().Name() == "btnBack" && UserPrefs::isAllVehiclesUnlock)
        older::HideTagged("UnlockAllVehicles");
}

void VehicleSelectionMenuListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "PurchaseVehicle") {
        PurchaseVehicle();
    } else if (name == "btnTop") {
        if (auto* s = Selector()) s->SlideTop();
    } else if (name == "btnBottom") {
        if (auto* s = Selector()) s->SlideBottom();
    } else if (name == "btnBack") {
        older::SwitchWithClick(GameState::MAINMENU);
        engine::World::Get().LoadSceneAsync(kDashboard);
    } else if (name == "btnStore") {
        engine::World::Get().UnloadUnusedAssets();
        older::SwitchWithClick(GameState::STORE);
        engine::World::Get().LoadSceneAsync(kDashboard);
    } else if (name == "btnUnLockAllVehicles") {
        // Only asks for the purchase; no vehicle is unlocked by the click itself.
        GameManager::Instance().PurchasePackage(kUnlockVehicles);
    } else if (name == "btnPlay") {
        MenuManager::Instance().SwitchNextMenu();
    }
}

void VehicleSelectionMenuListener::PurchaseVehicle() {
    const int s =
        std::clamp(UserPrefs::currentSelectedVehicle, 1, VehicleSelectionDragScript::kVehicles);
    // The lock lingers a moment after a swipe onto an owned vehicle: that one is not sold again.
    if (Unlocked(s)) return;
    const int price = VehicleSelectionDragScript::Price(s);
    // Returns before anything is changed, so no save is needed. A balance equal to the price is
    // enough.
    if (UserPrefs::totalCoins < price) {
        older::SwitchWithClick(GameState::OUTOFCOINS);
        return;
    }
    GameManager::Instance().SubtractCoins(price);
    // Set before updateOverlay below, which reads the array to decide whether the lock stays.
    UserPrefs::vehicleUnlockArray[size_t(s - 1)] = true;
    UserPrefs::currentVehicle = s;
    older::RefreshStoreLabel();
    if (auto* selector = Selector()) selector->updateOverlay();
    // Buying the last locked vehicle sets the same flag as unlocking them all together, and
    // OnStart reads it to hide the offer.
    if (std::ranges::all_of(UserPrefs::vehicleUnlockArray, [](bool b) { return b; })) {
        UserPrefs::isAllVehiclesUnlock = true;
        older::HideTagged("UnlockAllVehicles");
    }
    // One save at the end covers the unlock, the vehicle in use and the flag together.
    UserPrefs::Save();
}
