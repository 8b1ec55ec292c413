/*
 * Turns the JSON catalogue into vehicle records and hands out one shared instance. The helpers
 * read and check single values and throw JsonError at a fault; FromJson catches it, so a caller
 * gets a complete catalogue or none. Colours and wheels are read before the vehicles because their
 * counts fix how many prices and flags each record needs. Instance tries the load once and then
 * calls SaveandLoad for the saved state of the records.
 */
#include "core/VehicleDatabase.h"

#include <algorithm>
#include <cstdio>

#include "core/AssetFolder.h"
#include "core/SaveandLoad.h"
#include "core/UserPrefs.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace {

using Vehicle = VehicleClass::Vehicle;

// Prices for every upgrade below the top level.
constexpr size_t kUpgradePrices = VehicleClass::kMaxUpgradeLevel - 1;
constexpr int kHexColourDigits = 6;
constexpr float kChannelMax = 255.0f;

// Reads a list of prices, none negative. The count is only a lower bound: a longer upgrade list
// passes, while ReadVehicle checks the colour and wheel lists for an exact match.
std::vector<int> Prices(const engine::Json& list, size_t atLeast) {
    if (!list.IsArray()) throw engine::JsonError(list.Where() + " is not a list");
    if (list.Size() < atLeast)
        throw engine::JsonError(list.Where() + " needs at least " + std::to_string(atLeast) +
                                " prices");
    std::vector<int> prices;
    for (size_t i = 0; i < list.Size(); ++i) {
        int price = list[i].AsInt();
        if (price < 0) throw engine::JsonError(list[i].Where() + " is negative");
        prices.push_back(price);
    }
    return prices;
}

engine::Vec4 Colour(const engine::Json& value) {
    std::string text = value.AsString();
    unsigned rgb = 0;
    int used = 0;
    // The size test comes first, so text[0] is read only from a text of seven characters. The %n
    // count catches a scan that stops early: "#12wxyz" has the right length and yields 0x12, but
    // used is 2 instead of 6.
    if (text.size() != kHexColourDigits + 1 || text[0] != '#' ||
        std::sscanf(text.c_str() + 1, "%6x%n", &rgb, &used) != 1 || used != kHexColourDigits)
        throw engine::JsonError(value.Where() + " is not a colour like \"#14213d\"");
    // "#14213d" splits into 20, 33 and 61, giving about 0.078, 0.129 and 0.239; alpha is fixed at
    // 1.
    return {static_cast<float>((rgb >> 16) & 0xff) / kChannelMax,
            static_cast<float>((rgb >> 8) & 0xff) / kChannelMax,
            static_cast<float>(rgb & 0xff) / kChannelMax, 1.0f};
}

// Unlock flags: given ones must match the offer; without them only the first is owned.
std::vector<bool> Unlocks(const engine::Json& record, std::string_view key, size_t count) {
    std::vector<bool> flags(count, false);
    if (!record.Has(key)) {
        // With nothing on offer the vector is empty and has no first flag to set.
        if (count > 0) flags[0] = true;
        return flags;
    }
    engine::Json list = record[key];
    if (list.Size() != count)
        throw engine::JsonError(list.Where() + " must have " + std::to_string(count) + " flags");
    for (size_t i = 0; i < count; ++i) flags[i] = list[i].AsBool();
    return flags;
}

// The fallback serves an absent key only; a value that is present is returned without a range
// check.
int OptionalInt(const engine::Json& record, std::string_view key, int fallback) {
    return record.Has(key) ? record[key].AsInt() : fallback;
}

// Builds one record and checks its prices and list lengths. Upgrade levels and the chosen colour
// and wheel are taken as they stand, since FromJson runs ClampRecords once all vehicles are read.
Vehicle ReadVehicle(const engine::Json& record, size_t colours, size_t wheels) {
    Vehicle v;
    v.name = record["name"].AsString();
    v.price = record["price"].AsInt();
    if (v.price < 0) throw engine::JsonError(record["price"].Where() + " is negative");
    v.engineUpgradePrice = Prices(record["engineUpgradePrice"], kUpgradePrices);
    v.handlingUpgradePrice = Prices(record["handlingUpgradePrice"], kUpgradePrices);
    v.brakeUpgradePrice = Prices(record["brakeUpgradePrice"], kUpgradePrices);
    v.colorUnlockPrice = Prices(record["colorUnlockPrice"], colours);
    v.wheelUnlockPrice = Prices(record["wheelUnlockPrice"], wheels);
    // Prices has already refused a list that is too short, so this test catches the surplus
    // entries.
    if (v.colorUnlockPrice.size() != colours)
        throw engine::JsonError(record["colorUnlockPrice"].Where() + " must have " +
                                std::to_string(colours) + " prices, one per colour");
    if (v.wheelUnlockPrice.size() != wheels)
        throw engine::JsonError(record["wheelUnlockPrice"].Where() + " must have " +
                                std::to_string(wheels) + " prices, one per wheel");
    v.colorUnlocked = Unlocks(record, "colorUnlocked", colours);
    v.wheelUnlocked = Unlocks(record, "wheelUnlocked", wheels);
    v.engineCurrentUpgradeLevel = OptionalInt(record, "engineCurrentUpgradeLevel", 1);
    v.handlingCurrentUpgradeLevel = OptionalInt(record, "handlingCurrentUpgradeLevel", 1);
    v.brakeCurrentUpgradeLevel = OptionalInt(record, "brakeCurrentUpgradeLevel", 1);
    v.currentColor = OptionalInt(record, "currentColor", 1);
    v.currentWheel = OptionalInt(record, "currentWheel", 1);
    return v;
}

// The price at index level - 1 buys the next level, so n prices reach level n + 1. Three prices
// give a top of 4, five prices still stop at 4, and an empty list holds the level at 1.
int ClampLevel(int level, const std::vector<int>& prices) {
    int top = std::min<int>(VehicleClass::kMaxUpgradeLevel, static_cast<int>(prices.size()) + 1);
    return std::clamp(level, 1, top);
}

// The inner max keeps the upper bound from falling below 1, as std::clamp requires. With a count
// of 0 the choice is 1 although no entry stands behind it.
int ClampChoice(int choice, size_t count) {
    return std::clamp(choice, 1, std::max(1, static_cast<int>(count)));
}

}  // namespace

std::optional<VehicleDatabase> VehicleDatabase::FromJson(std::string_view text,
                                                         const std::string& source,
                                                         std::string* error) {
    try {
        engine::Json root = engine::Json::Parse(text, source);
        VehicleDatabase database;
        engine::Json colours = root["m_colors"];
        for (size_t i = 0; i < colours.Size(); ++i) database.m_colors.push_back(Colour(colours[i]));
        engine::Json wheels = root["m_wheels"];
        for (size_t i = 0; i < wheels.Size(); ++i)
            database.m_wheels.push_back(wheels[i].AsString());
        engine::Json vehicles = root["m_vehicles"];
        // CurrentVehicle clamps its number between 1 and the list's size, which needs at least one
        // vehicle.
        if (vehicles.Size() == 0) throw engine::JsonError(vehicles.Where() + " is empty");
        for (size_t i = 0; i < vehicles.Size(); ++i)
            database.m_vehicles.push_back(
                ReadVehicle(vehicles[i], database.m_colors.size(), database.m_wheels.size()));
        database.ClampRecords();
        return database;
    } catch (const engine::JsonError& e) {
        // The partly filled database is local to the try block and is gone by now; the caller gets
        // just the message, if it passed a string for it.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

void VehicleDatabase::ClampRecords() {
    for (Vehicle& v : m_vehicles) {
        v.engineCurrentUpgradeLevel = ClampLevel(v.engineCurrentUpgradeLevel, v.engineUpgradePrice);
        v.handlingCurrentUpgradeLevel =
            ClampLevel(v.handlingCurrentUpgradeLevel, v.handlingUpgradePrice);
        v.brakeCurrentUpgradeLevel = ClampLevel(v.brakeCurrentUpgradeLevel, v.brakeUpgradePrice);
        // Straight after ReadVehicle these four calls change nothing, as the sizes already match.
        // On a record altered since, they cut surplus entries and add missing ones as locked, at
        // price 0.
        v.colorUnlocked.resize(m_colors.size(), false);
        v.wheelUnlocked.resize(m_wheels.size(), false);
        v.colorUnlockPrice.resize(m_colors.size(), 0);
        v.wheelUnlockPrice.resize(m_wheels.size(), 0);
        v.currentColor = ClampChoice(v.currentColor, m_colors.size());
        v.currentWheel = ClampChoice(v.currentWheel, m_wheels.size());
    }
}

VehicleDatabase* VehicleDatabase::Instance() {
    // A failed load is final: later calls return null here without reading the file or logging
    // again.
    if (instance || loadTried) return instance.get();
    loadTried = true;
    std::string path = AssetFolder::File(kAssetFile);
    auto text = engine::ReadFile(path);
    if (!text) {
        engine::log::Error("{}: cannot read the vehicle catalogue ({})", path, kResourcePath);
        return nullptr;
    }
    std::string error;
    auto loaded = FromJson(*text, kAssetFile, &error);
    if (!loaded) {
        engine::log::Error("{}", error);
        return nullptr;
    }
    // Stored before the saved records are loaded: a call to Instance made during that step would
    // otherwise get null, because loadTried is already set.
    instance = std::make_unique<VehicleDatabase>(std::move(*loaded));
    // What the garage bought is in the save: the driven vehicle wears it from the first ride on.
    SaveandLoad::LoadRecords();
    return instance.get();
}

VehicleClass::Vehicle* VehicleDatabase::GetVehicleFromIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_vehicles.size())) {
        engine::log::Error("Vehicle Index Out of Bounds!");
        return nullptr;
    }
    // The pointer leads into m_vehicles, which keeps ownership; adding or removing vehicles can
    // leave it dangling.
    return &m_vehicles[static_cast<size_t>(index)];
}

VehicleClass::Vehicle* VehicleDatabase::CurrentVehicle() {
    // The clamped number is written back, so other readers of the shared field see the corrected
    // one too. With four vehicles, 9 becomes 4 and yields index 3; 0 becomes 1 and yields index 0.
    UserPrefs::currentVehicle =
        std::clamp(UserPrefs::currentVehicle, 1, static_cast<int>(m_vehicles.size()));
    return GetVehicleFromIndex(UserPrefs::currentVehicle - 1);
}
