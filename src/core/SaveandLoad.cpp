/*
 * Copies the catalogue's changeable fields and the coin balance to and from PrefsStore, under keys
 * built from fixed stems and 0-based indices. Save puts the values in the store and flushes once
 * at the end; Load reads them back with the values in memory as fallbacks. Both directions build
 * their keys with the same functions, so changing a stem would cut the link to values already
 * saved.
 */
#include "core/SaveandLoad.h"

#include "core/PrefsStore.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kCoinsKey = "totalCoins";

std::string Numbered(const char* stem, int i) {
    return stem + std::to_string(i);
}

int Count(const auto& list) {
    return static_cast<int>(list.size());
}

// The length comes from the catalogue, not from the save: a flag without a saved value keeps its
// current one, which PrefsStore then records for the next flush.
void LoadFlags(std::vector<bool>& flags, auto key) {
    for (int j = 0; j < Count(flags); ++j) flags[j] = PrefsStore::GetBool(key(j), flags[j]);
}

}  // namespace

std::string SaveandLoad::EngineKey(int i) {
    return Numbered("vehicleArrayEngineCurrentUpgradeLevel", i);
}
std::string SaveandLoad::HandlingKey(int i) {
    return Numbered("vehicleArrayHandlingCurrentUpgradeLevel", i);
}
std::string SaveandLoad::BrakeKey(int i) {
    return Numbered("vehicleArrayBrakeCurrentUpgradeLevel", i);
}
std::string SaveandLoad::ColorKey(int i) {
    return Numbered("vehicleCurrentColor", i);
}
std::string SaveandLoad::WheelKey(int i) {
    return Numbered("vehicleCurrentWheel", i);
}
// The word between the numbers keeps index pairs apart: (1, 11) ends in "1Color11" and (11, 1) in
// "11Color1".
std::string SaveandLoad::ColorUnlockKey(int i, int j) {
    return Numbered("vehicleArrayColorUnlock", i) + Numbered("Color", j);
}
std::string SaveandLoad::WheelUnlockKey(int i, int j) {
    return Numbered("vehicleArrayWheelUnlock", i) + Numbered("Wheel", j);
}

void SaveandLoad::Save() {
    VehicleDatabase* database = VehicleDatabase::Instance();
    // currentVehicle counts from 1 and the list from 0, so vehicle 3 is saved at index 2.
    int current = UserPrefs::currentVehicle - 1;
    engine::log::Info("Saving at index {}", current);
    if (database) {
        VehicleClass::Vehicle* vehicle = database->GetVehicleFromIndex(current);
        if (vehicle) engine::log::Info("{}", vehicle->handlingCurrentUpgradeLevel);
        for (int i = 0; i < Count(database->m_vehicles); ++i) {
            const auto& v = database->m_vehicles[static_cast<size_t>(i)];
            PrefsStore::SetInt(EngineKey(i), v.engineCurrentUpgradeLevel);
            PrefsStore::SetInt(WheelKey(i), v.currentWheel);
            for (int j = 0; j < Count(v.wheelUnlocked); ++j)
                PrefsStore::SetBool(WheelUnlockKey(i, j), v.wheelUnlocked[j]);
        }
        if (vehicle) {
            PrefsStore::SetInt(EngineKey(current), vehicle->engineCurrentUpgradeLevel);
            PrefsStore::SetInt(HandlingKey(current), vehicle->handlingCurrentUpgradeLevel);
            PrefsStore::SetInt(BrakeKey(current), vehicle->brakeCurrentUpgradeLevel);
            PrefsStore::SetInt(ColorKey(current), vehicle->currentColor);
            for (int j = 0; j < Count(vehicle->colorUnlocked); ++j)
                PrefsStore::SetBool(ColorUnlockKey(current, j), vehicle->colorUnlocked[j]);
            engine::log::Info("ASfter {}", vehicle->handlingCurrentUpgradeLevel);
        }
    }
    // Reached without a catalogue or a current vehicle too, so the coin balance is still saved.
    // The flush comes last so that one file write carries everything set above.
    PrefsStore::SetInt(kCoinsKey, UserPrefs::totalCoins);
    PrefsStore::Flush();
}

void SaveandLoad::Load() {
    LoadRecords();
    UserPrefs::totalCoins = PrefsStore::GetInt(kCoinsKey, UserPrefs::totalCoins);
}

void SaveandLoad::LoadRecords() {
    if (VehicleDatabase* database = VehicleDatabase::Instance()) {
        for (int i = 0; i < Count(database->m_vehicles); ++i) {
            auto& v = database->m_vehicles[static_cast<size_t>(i)];
            v.engineCurrentUpgradeLevel =
                PrefsStore::GetInt(EngineKey(i), v.engineCurrentUpgradeLevel);
            v.handlingCurrentUpgradeLevel =
                PrefsStore::GetInt(HandlingKey(i), v.handlingCurrentUpgradeLevel);
            v.brakeCurrentUpgradeLevel =
                PrefsStore::GetInt(BrakeKey(i), v.brakeCurrentUpgradeLevel);
            v.currentColor = PrefsStore::GetInt(ColorKey(i), v.currentColor);
            v.currentWheel = PrefsStore::GetInt(WheelKey(i), v.currentWheel);
            LoadFlags(v.colorUnlocked, [i](int j) { return ColorUnlockKey(i, j); });
            LoadFlags(v.wheelUnlocked, [i](int j) { return WheelUnlockKey(i, j); });
        }
        // Has to follow the reads, since saved numbers may lie outside the ranges that the
        // catalogue allows.
        database->ClampRecords();
    }
}
