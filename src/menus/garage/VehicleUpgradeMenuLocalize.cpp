/*
 * Copies a vehicle's catalogue record onto the garage's overlays and the stand model. The three
 * overlay setters take a 0-based index and look the record up themselves. The colour and wheel
 * setters take a 1-based choice and find the model through UserPrefs::currentVehicle. ShowVehicle
 * runs both kinds, and OnStart runs part of them when the garage opens. Nothing is kept between
 * calls, so a setter has to be called again after a purchase or a change of vehicle for the screen
 * to follow.
 */
#include "menus/garage/VehicleUpgradeMenuLocalize.h"

#include <string>

#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "menus/garage/VehicleSelectionMenuLocalize.h"

namespace {

using Vehicle = VehicleClass::Vehicle;

// The garage paints the stand models of these vehicles.
constexpr int kFirstPaintedVehicle = 1;
// setCarColor leaves vehicles outside 1 to 6 in the material they came with.
constexpr int kLastPaintedVehicle = 6;
// Paint and wheel entries from the second on carry a lock; the first is always owned.
constexpr int kFirstLockedEntry = 1;
// An index, not a count: the loop includes it, so overlays 1 to 7 are handled, which stand over
// colours 2 to 8.
constexpr int kLastPaintEntry = 7;
constexpr int kLastWheelEntry = 4;

// Gives null when there is no catalogue, so callers have to test the result before reading it.
Vehicle* Record(int index) {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    return catalogue ? catalogue->GetVehicleFromIndex(index) : nullptr;
}

void SetChildText(engine::Object& parent, std::string_view child, const std::string& text) {
    if (engine::Object* o = parent.FindInChildren(child))
        if (auto* label = o->Get<engine::Label>()) label->text = text;
}

/// Hides the overlays of owned entries and shows the price on the others.
void SetLockOverlays(const std::vector<engine::Ref<engine::Object>>& overlays,
                     const std::vector<bool>& unlocked, const std::vector<int>& prices,
                     int lastEntry) {
    for (int i = kFirstLockedEntry; i <= lastEntry; ++i) {
        const auto at = static_cast<size_t>(i);
        // The overlays come from content and the other two lists from the record, so their lengths
        // can differ. The loop stops at the end of the shortest, as later indices would fail too.
        if (at >= overlays.size() || at >= unlocked.size() || at >= prices.size()) break;
        engine::Object* overlay = overlays[at].Get();
        if (!overlay) continue;
        overlay->SetActive(!unlocked[at]);
        // Prices share the entry's index, so prices[0] belongs to the first entry and is not read
        // here. Upgrade prices are indexed differently, by level - 1.
        if (!unlocked[at]) SetChildText(*overlay, "Label", std::to_string(prices[at]));
    }
}

/// Paints the part's own material. Only its main colour: the second colour of our materials is
/// the glow added after lighting, and paint does not glow.
void Paint(engine::Object* part, engine::Vec4 colour) {
    if (!part) return;
    if (auto* renderer = part->Get<engine::MeshRenderer>())
        if (renderer->material) renderer->material->color = colour;
}

}  // namespace

// Looks the garage up by tag on each call and keeps no pointer. The result is null while no garage
// is found or when it lacks this component.
VehicleUpgradeMenuLocalize* VehicleUpgradeMenuLocalize::Find() {
    engine::Object* garage = engine::FindWithTag(VehicleSelectionMenuLocalize::kTag);
    return garage ? garage->Get<VehicleUpgradeMenuLocalize>() : nullptr;
}

// Fills in the upgrade page and the stand model but not the paint and wheel locks, which are drawn
// by ShowVehicle or their own setters. currentVehicle counts from 1, hence the - 1.
void VehicleUpgradeMenuLocalize::OnStart() {
    setUpgradesOverlays(UserPrefs::currentVehicle - 1);
    if (VehicleDatabase* catalogue = VehicleDatabase::Instance())
        if (Vehicle* vehicle = catalogue->CurrentVehicle()) {
            setCarColor(vehicle->currentColor);
            setTruckWheels(vehicle->currentWheel);
        }
}

void VehicleUpgradeMenuLocalize::setUpgradesOverlays(int currentVehicleIndex) {
    Vehicle* vehicle = Record(currentVehicleIndex);
    if (!vehicle) return;
    // The order has to match the two overlay arrays: engine, handling, brakes. The prices are held
    // by pointer to avoid copying the vectors.
    const std::array<std::pair<int, const std::vector<int>*>, kUpgradeKinds> kinds{{
        {vehicle->engineCurrentUpgradeLevel, &vehicle->engineUpgradePrice},
        {vehicle->handlingCurrentUpgradeLevel, &vehicle->handlingUpgradePrice},
        {vehicle->brakeCurrentUpgradeLevel, &vehicle->brakeUpgradePrice},
    }};
    for (size_t i = 0; i < kinds.size(); ++i) {
        auto [level, prices] = kinds[i];
        const bool atTop = level >= VehicleClass::kMaxUpgradeLevel;
        engine::Object* stats = UpgradeStatsOverlaysArr[i].Get();
        // The max mark is set before the stats overlay is tested, so it still shows when the stats
        // overlay is not set.
        if (engine::Object* top = UpgradeMaxOverlaysArr[i].Get()) top->SetActive(atTop);
        if (!stats) continue;
        stats->SetActive(!atTop);
        if (atTop) continue;
        SetChildText(*stats, "LevelNo", "LV . " + std::to_string(level));
        // Levels count from 1 and prices from 0: at level 2 the next step costs prices[1]. A level
        // of 0 would wrap round to a huge index, fail the size test and leave the price label as
        // it was.
        const auto next = static_cast<size_t>(level - 1);
        if (next < prices->size()) SetChildText(*stats, "CoinTxt", std::to_string((*prices)[next]));
    }
}

void VehicleUpgradeMenuLocalize::setPaintOverlays(int currentVehicleIndex) {
    if (Vehicle* vehicle = Record(currentVehicleIndex))
        SetLockOverlays(PaintOverlaysArr, vehicle->colorUnlocked, vehicle->colorUnlockPrice,
                        kLastPaintEntry);
}

void VehicleUpgradeMenuLocalize::setWheelsOverlays(int currentVehicleIndex) {
    if (Vehicle* vehicle = Record(currentVehicleIndex))
        SetLockOverlays(WheelsOverlaysArr, vehicle->wheelUnlocked, vehicle->wheelUnlockPrice,
                        kLastWheelEntry);
}

// Both numbers count from 1: vehicle 3 in colour 5 puts m_colors[4] on VehicleBody[2] and
// VehicleDoors[2]. Anything out of range leaves the model's paint unchanged.
void VehicleUpgradeMenuLocalize::setCarColor(int colorId) {
    const int vehicle = UserPrefs::currentVehicle;
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    if (vehicle < kFirstPaintedVehicle || vehicle > kLastPaintedVehicle || !catalogue) return;
    if (colorId < 1 || colorId > static_cast<int>(catalogue->m_colors.size())) return;
    const engine::Vec4 colour = catalogue->m_colors[static_cast<size_t>(colorId - 1)];
    const auto at = static_cast<size_t>(vehicle - 1);
    if (at < VehicleBody.size()) Paint(VehicleBody[at].Get(), colour);
    if (at < VehicleDoors.size()) Paint(VehicleDoors[at].Get(), colour);
}

void VehicleUpgradeMenuLocalize::setTruckWheels(int wheelId) {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    // A currentVehicle of 0 wraps round to a huge index, which the size test below rejects.
    const auto at = static_cast<size_t>(UserPrefs::currentVehicle - 1);
    if (!catalogue || at >= VehicleWheels.size()) return;
    if (wheelId < 1 || wheelId > static_cast<int>(catalogue->m_wheels.size())) return;
    auto texture =
        engine::TextureLibrary::Find(catalogue->m_wheels[static_cast<size_t>(wheelId - 1)]);
    // Leaves before any renderer is touched, so the model keeps the wheels it has.
    if (!texture) {
        engine::log::Error("No wheel texture {}",
                           catalogue->m_wheels[static_cast<size_t>(wheelId - 1)]);
        return;
    }
    std::vector<engine::MeshRenderer*> renderers;
    // The same list is handed over for every hub, and the loop after this relies on it still
    // holding the renderers of the earlier hubs.
    for (const auto& hub : VehicleWheels[at])
        if (engine::Object* o = hub.Get()) o->GetAllInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers)
        if (renderer->material) renderer->material->texture = texture;
}

// The index drives the pages, but the last two calls paint the model of UserPrefs::currentVehicle.
// The two must agree: index 2 needs currentVehicle to be 3 already.
void VehicleUpgradeMenuLocalize::ShowVehicle(int currentVehicleIndex) {
    setPaintOverlays(currentVehicleIndex);
    setWheelsOverlays(currentVehicleIndex);
    setUpgradesOverlays(currentVehicleIndex);
    if (Vehicle* vehicle = Record(currentVehicleIndex)) {
        setCarColor(vehicle->currentColor);
        setTruckWheels(vehicle->currentWheel);
    }
}
