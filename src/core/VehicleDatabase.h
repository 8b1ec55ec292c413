#pragma once
/// The catalogue of the vehicles that the player can own, with the paint colours and wheels the
/// garage offers. It is a JSON asset, loaded at its first use and checked on loading; the garage
/// changes its records in memory and SaveandLoad keeps their changeable parts in the save file.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/VehicleClass.h"
#include "engine/math/Math.h"

class VehicleDatabase {
public:
    static constexpr const char* kResourcePath = "VehicleDatabase/VehicleDatabase";
    /// The asset behind the resource path, inside the asset folder.
    static constexpr const char* kAssetFile = "vehicles/catalogue.json";

    std::vector<VehicleClass::Vehicle> m_vehicles;  // vehicle number n is entry n-1
    std::vector<engine::Vec4> m_colors;             // paint colour n is entry n-1
    std::vector<std::string> m_wheels;              // names of the wheel textures, wheel n at n-1

    /// The catalogue, loaded on first use; null (logged once) if it is missing or invalid.
    static VehicleDatabase* Instance();
    /// The record at a 0-based index, or null (logged) outside the list.
    VehicleClass::Vehicle* GetVehicleFromIndex(int index);
    /// The record of UserPrefs::currentVehicle, which is first brought into range.
    VehicleClass::Vehicle* CurrentVehicle();

    /// Builds a catalogue from JSON text; on a fault returns nothing and names the file and key.
    static std::optional<VehicleDatabase> FromJson(std::string_view text, const std::string& source,
                                                   std::string* error);
    /// Brings each record's upgrade levels, colour and wheel into their ranges and sizes the
    /// unlock flags to the colours and wheels offered.
    void ClampRecords();

private:
    static inline std::unique_ptr<VehicleDatabase> instance;
    static inline bool loadTried = false;
};
