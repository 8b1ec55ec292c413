/*
 * Draws the garage from state that mostly lives elsewhere: the current vehicle, coins and unlock
 * flags in UserPrefs, prices and upgrade levels in VehicleDatabase, and the listener's
 * selectedVehicleIndex. Callers change that state first and then call the matching update method;
 * the view itself remembers only the open tab. The name follows the cursor, while the lock panel
 * and tabs follow currentVehicle, so ShowSelectedVehicle brings the two together before it
 * redraws. The two layout switches work in two steps, a slide out and then a delayed swap of
 * anchors.
 */
#include "menus/garage/VehicleSelectionMenuLocalize.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/MusicPlayer.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Localization.h"
#include "menus/CoinText.h"
#include "menus/garage/CarStandController.h"
#include "menus/garage/ManuAnimations.h"
#include "menus/garage/VehicleSelectionMenuListenerNew.h"
#include "menus/garage/VehicleUpgradeMenuLocalize.h"

namespace {

// Indexed from 0, so vehicle 1 is the first entry. VehicleName checks against this size and
// returns null for a seventh vehicle.
constexpr std::array<const char*, 6> kVehicleNames{"Thunderchild", "Firebird",  "Blizzard",
                                                   "Kusaki GTW",   "Breeze II", "Braldo-H2"};

// Where each spec bar starts before upgrades, by vehicle number; 4 and 5 share one row.
struct SpecBases {
    float braking, speed, handling;
};
constexpr std::array<SpecBases, 5> kSpecBases{{
    {0.4f, 0.5f, 0.5f},
    {0.55f, 0.6f, 0.65f},
    {0.75f, 0.7f, 0.7f},
    {0.85f, 0.85f, 0.8f},
    {0.85f, 0.85f, 0.8f},
}};
constexpr float kLevelsPerBar = 50;  // an upgrade level adds 1/50 to its bar
constexpr float kPercent = 100;

// The pulse of a bar after an upgrade: it springs back from a stretch.
constexpr engine::Vec3 kPulseFrom{1.12f, 1.8f, 1};
constexpr float kPulseTime = 2;

constexpr float kRestingAlpha = 0.4f;
constexpr int kSecondVehicle = 2;
constexpr int kThirdVehicle = 3;

int VehiclePrice(int vehicle) {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    VehicleClass::Vehicle* record =
        catalogue ? catalogue->GetVehicleFromIndex(vehicle - 1) : nullptr;
    // -1 marks a vehicle without a record, which keeps it apart from a price of 0; updateLockPanel
    // shows it as "?".
    return record ? record->price : -1;
}

// A reference that content has not set gives null here and is passed over, so callers need no
// check of their own. SetText works the same way.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}

/// The whole part of a bar's value in percent, as single-precision arithmetic gives it.
int Percent(float value) {
    // The cast drops the fraction, so the product must stay a float: 0.7f lies just below 0.7, yet
    // times 100 it rounds to 70 in single precision, where a double would give 69.99 and show 69.
    return static_cast<int>(kPercent * value);
}

}  // namespace

VehicleSelectionMenuLocalize* VehicleSelectionMenuLocalize::Find() {
    // The lookup is made afresh on each call, and gives null when no object has the tag or the
    // tagged one lacks this component.
    engine::Object* garage = engine::FindWithTag(kTag);
    return garage ? garage->Get<VehicleSelectionMenuLocalize>() : nullptr;
}

const char* VehicleSelectionMenuLocalize::VehicleName(int index) {
    if (index < 0 || index >= static_cast<int>(kVehicleNames.size())) return nullptr;
    return kVehicleNames[static_cast<size_t>(index)];
}

bool VehicleSelectionMenuLocalize::IsUnlocked(int vehicle) {
    // A number below 1 or past the last flag counts as locked, which also keeps the index below
    // within the array.
    if (vehicle < 1 || vehicle > static_cast<int>(UserPrefs::vehicleUnlockArray.size()))
        return false;
    return UserPrefs::vehicleUnlockArray[static_cast<size_t>(vehicle - 1)];
}

void VehicleSelectionMenuLocalize::OnStart() {
    BackgroundSoundManager::Instance().playOrStopMusic();
    // The cursor first, so that the name drawn is the one of the vehicle on the stand.
    VehicleSelectionMenuListenerNew::selectedVehicleIndex = UserPrefs::currentVehicle - 1;
    if (CarStandController* stand = m_carStandController.Get())
        stand->enableCarAt(UserPrefs::currentVehicle - 1);
    // updateSpecsWindow takes the 1-based vehicle number, unlike the stand and the overlay calls
    // around it, which take the 0-based index.
    updateSpecsWindow(UserPrefs::currentVehicle);
    updateNames();
    if (VehicleUpgradeMenuLocalize* pages = GetObject().Get<VehicleUpgradeMenuLocalize>()) {
        pages->setPaintOverlays(UserPrefs::currentVehicle - 1);
        pages->setWheelsOverlays(UserPrefs::currentVehicle - 1);
    }
    if (engine::Object* settings = engine::FindWithTag("LevelSettings")) engine::Destroy(*settings);
    checkEnoughCoinMsg();
    updateCoions();
    SetText(selectlevellbl, engine::Text("SELECT_VEHICLE"));
    SetText(settingslbl, engine::Text("Settings"));
    SetText(nextBtnlbl, engine::Text("NEXT"));
    SetText(TotalCoinsLbl, std::to_string(UserPrefs::totalCoins));
    // The call is needed even when the tab does not change, because it sets the button faces and
    // shows one panel while hiding the others.
    VehicleCustomBtnAction(UserPrefs::currentVehicle == kUnpaintedVehicle ? kWheelsTab : openTab);
    updateLockPanel();
}

void VehicleSelectionMenuLocalize::OnFrame() {
    // Polling lets the labels follow a balance changed elsewhere: Pay in the upgrade listener
    // subtracts coins without telling this view.
    updateCoions();
}

void VehicleSelectionMenuLocalize::updateCoions() {
    SetText(coinslbl, menus::GroupedCoins(UserPrefs::totalCoins));
    SetText(TotalCoinsLbl, std::to_string(UserPrefs::totalCoins));
}

void VehicleSelectionMenuLocalize::updateNames() {
    // Past the six names the label keeps its previous text.
    if (const char* name = VehicleName(VehicleSelectionMenuListenerNew::selectedVehicleIndex))
        SetText(vehicleNameLbl, name);
}

void VehicleSelectionMenuLocalize::updateSpecsWindow(int carNumber) {
    // The lock panel comes before the record check, so it is refreshed even when the catalogue has
    // no such vehicle. It goes by currentVehicle, not by carNumber.
    updateLockPanel();
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    VehicleClass::Vehicle* record =
        catalogue ? catalogue->GetVehicleFromIndex(carNumber - 1) : nullptr;
    if (!record) return;
    // A vehicle without a row of bases leaves the fills as they were.
    if (carNumber >= 1 && carNumber <= static_cast<int>(kSpecBases.size())) {
        const SpecBases& base = kSpecBases[static_cast<size_t>(carNumber - 1)];
        // A fill is the upgrade level over 50 plus the base: brakes at level 10 on vehicle 1 give
        // 10 / 50 + 0.4 = 0.6, shown as 60.
        auto bar = [](const engine::Ref<engine::Sprite>& fill, int level, float from) {
            if (engine::Sprite* s = fill.Get())
                s->fillAmount = static_cast<float>(level) / kLevelsPerBar + from;
        };
        bar(carBraking, record->brakeCurrentUpgradeLevel, base.braking);
        bar(carSpeed, record->engineCurrentUpgradeLevel, base.speed);
        bar(carHandling, record->handlingCurrentUpgradeLevel, base.handling);
    }
    // The number is read back from the fill, so it agrees with the bar; these calls must therefore
    // follow the ones that set the fills.
    auto number = [](const engine::Ref<engine::Label>& label,
                     const engine::Ref<engine::Sprite>& fill) {
        if (engine::Sprite* s = fill.Get()) SetText(label, std::to_string(Percent(s->fillAmount)));
    };
    number(carHandlingLbl, carHandling);
    number(carSpeedLbl, carSpeed);
    number(carBrakesLbl, carBraking);
}

void VehicleSelectionMenuLocalize::updateLockPanel() {
    const bool owned = IsUnlocked(UserPrefs::currentVehicle);
    SetActive(UnlockedView, owned);
    SetActive(lockedView, !owned);
    SetActive(bigLock, !owned);
    // Both properties change together: a locked vehicle's pages are dimmed to 0.4 and take no
    // touches, and an owned one gets both back.
    if (engine::Widget* pages = customisePages.Get()) {
        pages->alpha = owned ? 1 : kRestingAlpha;
        pages->touchable = owned;
    }
    // The price label belongs to the locked view, so for an owned vehicle it keeps its old text.
    if (owned) return;
    const int price = VehiclePrice(UserPrefs::currentVehicle);
    SetText(Price, price < 0 ? "?" : std::to_string(price));
}

void VehicleSelectionMenuLocalize::checkLockedvehicles() {
    // Entry i shows vehicle i + 2 under the list's own sprite name.
    static constexpr const char* kNames[] = {"car2", "car5", "car1", "car4", "car6", "car7"};
    // kNames needs one name for each slot of allVehiclesInMenu, six at present; a longer array
    // would read past its end.
    for (size_t i = 0; i < allVehiclesInMenu.size(); ++i) {
        engine::Object* entry = allVehiclesInMenu[i].Get();
        auto* sprite = entry ? entry->GetInChildren<engine::Sprite>() : nullptr;
        if (!sprite) continue;
        // Entry 1 tests vehicle 3 and becomes "car5_unlocked_unselected" or "car5_locked". A
        // vehicle without an unlock flag gets the locked sprite.
        const bool unlocked = IsUnlocked(static_cast<int>(i) + 2);
        sprite->sprite = std::string(kNames[i]) + (unlocked ? "_unlocked_unselected" : "_locked");
    }
}

namespace {

constexpr float kCentreShift = 0.35f;  // the stand and the centre move this far aside
constexpr float kCentreTime = 1.1f;
constexpr float kAnchorShift = 3;  // an anchor slides this far out of view
constexpr float kAnchorTime = 0.4f;

struct Slide {
    engine::Object* part;
    engine::Vec3 by;
};

// The target is worked out from the position at the moment of the call, so a second call during a
// slide would aim further out than one shift.
void SlideOut(const Slide& slide, float time) {
    if (!slide.part) return;
    engine::Tween::MoveTo(*slide.part,
                          {.position = slide.part->GetTransform().Position() + slide.by,
                           .time = time,
                           .ease = engine::Ease::InOutCubic});
}

/// Once the old anchors are out: hidden and put back, and the new ones slid in.
void SwapAnchors(std::initializer_list<Slide> out,
                 std::initializer_list<std::pair<engine::Object*, int>> in) {
    for (const Slide& slide : out) {
        if (!slide.part) continue;
        slide.part->SetActive(false);
        engine::Transform& t = slide.part->GetTransform();
        // Taking off the same offset restores the starting place only after the full distance has
        // been covered, which is why the callers wait kAnchorTime. The part is hidden first, so
        // the jump back is not seen.
        t.SetPosition(t.Position() - slide.by);
    }
    for (auto [part, direction] : in) {
        if (!part) continue;
        part->SetActive(true);
        // The direction goes with the edge: the callers pass 0 for a top anchor, 1 for bottom, 2
        // for right and 3 for left.
        ManuAnimations::playAnimation(*part, direction);
    }
}

}  // namespace

// The centre and the stand are not put back by the swap: they stay 0.35 aside until
// switchToBikeSelectMenuAnchors adds it again. The two switches must therefore alternate, or the
// stand drifts further with each call.
void VehicleSelectionMenuLocalize::switchToMainMenuAnchors() {
    const engine::Vec3 aside(-kCentreShift, 0, 0);
    SlideOut({centerAnchor.Get(), aside}, kCentreTime);
    SlideOut({carStand.Get(), aside}, kCentreTime);
    const std::array<Slide, 4> out{{{bottomAnchor.Get(), {0, -kAnchorShift, 0}},
                                    {topAnchor.Get(), {0, kAnchorShift, 0}},
                                    {rightAnchor.Get(), {kAnchorShift, 0, 0}},
                                    {leftAnchor.Get(), {-kAnchorShift, 0, 0}}}};
    for (const Slide& slide : out) SlideOut(slide, kAnchorTime);
    // The lambda runs after this method has returned, so it takes its own copy of the local array.
    // The incoming anchors are looked up only when it runs.
    Invoke(kAnchorTime, [this, out] {
        SwapAnchors(
            {out[0], out[1], out[2], out[3]},
            {{topAnchorMain.Get(), 0}, {rightAnchorMain.Get(), 2}, {bottomAnchorMain.Get(), 1}});
    });
}

void VehicleSelectionMenuLocalize::switchToBikeSelectMenuAnchors() {
    const engine::Vec3 back(kCentreShift, 0, 0);
    SlideOut({centerAnchor.Get(), back}, kCentreTime);
    SlideOut({carStand.Get(), back}, kCentreTime);
    // The main layout has no left anchor, so three parts leave here and four come in.
    const std::array<Slide, 3> out{{{topAnchorMain.Get(), {0, kAnchorShift, 0}},
                                    {bottomAnchorMain.Get(), {0, -kAnchorShift, 0}},
                                    {rightAnchorMain.Get(), {kAnchorShift, 0, 0}}}};
    for (const Slide& slide : out) SlideOut(slide, kAnchorTime);
    Invoke(kAnchorTime, [this, out] {
        SwapAnchors({out[0], out[1], out[2]}, {{bottomAnchor.Get(), 1},
                                               {topAnchor.Get(), 0},
                                               {leftAnchor.Get(), 3},
                                               {rightAnchor.Get(), 2}});
    });
}

// Hides the big lock alone; purchaseVehicle follows it with updateLockPanel, which settles the
// rest of the panel.
void VehicleSelectionMenuLocalize::ResetLock() {
    SetActive(bigLock, false);
}

void VehicleSelectionMenuLocalize::VehicleCustomBtnAction(int index) {
    // An unknown index is dropped before openTab is written, so openTab is always one of the three
    // tabs.
    if (index < kUpgradesTab || index > kWheelsTab) return;
    openTab = index;
    auto face = [](const engine::Ref<engine::Object>& tab, bool pressed) {
        engine::Object* button = tab.Get();
        engine::Object* faceObject = button ? button->Child("Face") : nullptr;
        if (auto* sprite = faceObject ? faceObject->Get<engine::Sprite>() : nullptr)
            sprite->sprite = pressed ? vehicleCustomBtnPress : vehicleCustomBtnUp;
    };
    // With the wheels of the unpainted vehicle open, the Paint and Wheels buttons keep the faces
    // they had; the panels below still switch.
    const bool keepTabs = index == kWheelsTab && UserPrefs::currentVehicle == kUnpaintedVehicle;
    face(UpgradesBtn, index == kUpgradesTab);
    if (!keepTabs) {
        face(PaintBtn, index == kPaintTab);
        face(WheelsBtn, index == kWheelsTab);
    }
    SetActive(UpgradesPanel, index == kUpgradesTab);
    SetActive(PaintPanel, index == kPaintTab);
    SetActive(WheelsPanel, index == kWheelsTab);
}

void VehicleSelectionMenuLocalize::checkEnoughCoinMsg() {
    engine::Object* hint = enoughCoinsMsg.Get();
    if (!hint) return;
    const int coins = UserPrefs::totalCoins;
    // Vehicle 2 is considered first, then vehicle 3. If they cost 1000 and 3000 and both are
    // locked, 1500 coins show the hint; once vehicle 2 is owned, 1500 hide it until the balance
    // reaches 3000.
    if (!IsUnlocked(kSecondVehicle) && coins >= VehiclePrice(kSecondVehicle))
        hint->SetActive(true);
    else if (IsUnlocked(kThirdVehicle))
        hint->SetActive(false);
    else
        hint->SetActive(coins >= VehiclePrice(kThirdVehicle));
}

void VehicleSelectionMenuLocalize::scaleOnUpgrade(int upgradeItem) {
    // The order is fixed by the numbers callers pass, such as Upgrade::bar in the upgrade
    // listener; reordering the array would pulse the wrong bar.
    const std::array<engine::Object*, 3> bars{carBrakingFillBar.Get(), carHandlingFillBar.Get(),
                                              carSpeedFillBar.Get()};
    if (upgradeItem < 1 || upgradeItem > static_cast<int>(bars.size())) return;
    if (engine::Object* bar = bars[static_cast<size_t>(upgradeItem - 1)])
        engine::Tween::ScaleFrom(
            *bar, {.scale = kPulseFrom, .time = kPulseTime, .ease = engine::Ease::OutElastic});
}

void VehicleSelectionMenuLocalize::ShowSelectedVehicle() {
    GameManager& game = GameManager::Instance();
    game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND);
    const int index = VehicleSelectionMenuListenerNew::selectedVehicleIndex;
    if (CarStandController* stand = m_carStandController.Get()) stand->enableCarAt(index);
    // This must come before updateSpecsWindow, whose lock panel reads currentVehicle; otherwise it
    // would show the lock and price of the previous vehicle. The value is not saved here: OnClick
    // does that at the end of the tap.
    UserPrefs::currentVehicle = index + 1;
    updateSpecsWindow(UserPrefs::currentVehicle);
    updateNames();
    if (VehicleUpgradeMenuLocalize* pages = GetObject().Get<VehicleUpgradeMenuLocalize>()) {
        engine::log::Info("++++vehicleUpgradeLocalize++++ = {}", pages->Name());
        pages->ShowVehicle(index);
    }
    updateLockPanel();
    if (UserPrefs::currentVehicle == kUnpaintedVehicle) {
        if (auto* pages = GetObject().Get<VehicleUpgradeMenuLocalize>())
            pages->setWheelsOverlays(index);
        VehicleCustomBtnAction(kWheelsTab);
        game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND);
    }
}
