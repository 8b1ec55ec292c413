#pragma once
/// Keeps the changeable parts of the catalogue's records (upgrade levels, colours, wheels and
/// their unlocks) in the save file, with the coin balance. The garage changes only the current
/// vehicle and saves after each change, so Save writes handling, brakes and colours for the
/// current vehicle only.

#include <string>

class SaveandLoad {
public:
    static void Save();
    /// Reads every record back (brought into range) and reloads the coin balance.
    static void Load();
    /// Reads every record back, brought into range; the catalogue does so when it loads.
    static void LoadRecords();

    // Keys; i is the 0-based vehicle index, j the 0-based colour or wheel index.
    static std::string EngineKey(int i);
    static std::string HandlingKey(int i);
    static std::string BrakeKey(int i);
    static std::string ColorKey(int i);
    static std::string WheelKey(int i);
    static std::string ColorUnlockKey(int i, int j);
    static std::string WheelUnlockKey(int i, int j);
};
