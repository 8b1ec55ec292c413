/*
 * Checks the vehicle catalogue from three sides: the content and prices of the real one, the
 * parser's answers to faulty text, and the way purchases and upgrade levels pass through the save.
 * VehicleDatabase::Instance() hands out one shared catalogue, so a test edits its vehicles
 * directly and SaveandLoad then reads or writes those same objects. UserPrefs::currentVehicle
 * counts from 1, whereas m_vehicles and the save keys count from 0, so current vehicle 2 is
 * m_vehicles[1].
 */
#include "core/VehicleDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Constants.h"
#include "core/ConstantsNew.h"
#include "core/GameTestSupport.h"
#include "core/SaveandLoad.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"

using testing_support::SavedEntries;
using testing_support::WriteSave;

class VehicleDatabaseTest : public GameTest {
protected:
    // Throws when there is no catalogue, because the ASSERT macros only work in functions that
    // return void and a null pointer must not be dereferenced.
    VehicleDatabase& Catalogue() {
        VehicleDatabase* database = VehicleDatabase::Instance();
        if (!database) throw std::runtime_error("no catalogue");
        return *database;
    }
};

TEST_F(VehicleDatabaseTest, TheCatalogueOffersFourCarsAndTheBusWithEnoughPrices) {
    VehicleDatabase& db = Catalogue();
    // This one is an ASSERT because the last check indexes the list.
    ASSERT_EQ(db.m_vehicles.size(), 5u);
    EXPECT_EQ(db.m_colors.size(), 8u);
    EXPECT_EQ(db.m_wheels.size(), 5u);
    for (const auto& v : db.m_vehicles) {
        // Levels start at 1 and each price buys one step up, so a vehicle needs one price fewer
        // than it has levels.
        for (const auto* prices :
             {&v.engineUpgradePrice, &v.handlingUpgradePrice, &v.brakeUpgradePrice})
            EXPECT_GE(prices->size(), VehicleClass::kMaxUpgradeLevel - 1u) << v.name;
        // The first colour and wheel must be free to use from the start, on every vehicle.
        EXPECT_TRUE(v.colorUnlocked[0] && v.wheelUnlocked[0]) << v.name;
    }
    EXPECT_EQ(db.m_vehicles[0].price, 0);
}

// A player who never buys coins earns at least a stop, the two level rewards and no fuel left.
TEST_F(VehicleDatabaseTest, PricesLetAPlayerBuySomethingEveryLevelOrTwo) {
    VehicleDatabase& db = Catalogue();
    int leanestLevel = UserPrefs::coinsToAddOnParking + Constants::LEVELCOMPLETEREWARD +
                       ConstantsNew::Coins_Level_Success;
    const auto& first = db.m_vehicles[0];
    // Upgrades are compared by their first step, at index 0, but colours and wheels by index 1,
    // because their index 0 is already unlocked and needs no purchase.
    int cheapest = std::min({first.engineUpgradePrice[0], first.handlingUpgradePrice[0],
                             first.brakeUpgradePrice[0], first.colorUnlockPrice[1],
                             first.wheelUnlockPrice[1]});
    EXPECT_LE(cheapest, 2 * leanestLevel);
    // The second vehicle must be within reach after one full episode, counting the starting coins
    // and the leanest reward for each of its levels.
    int afterEpisode = UserPrefs::totalCoins + Constants::levelsPerEpisode * leanestLevel;
    EXPECT_LE(db.m_vehicles[1].price, afterEpisode);
}

TEST_F(VehicleDatabaseTest, AnIndexOutsideTheListIsLoggedAndYieldsNone) {
    VehicleDatabase& db = Catalogue();
    // The two values lie just outside the list at either end: with five vehicles, -1 and 5.
    for (int index : {-1, static_cast<int>(db.m_vehicles.size())}) {
        // Comparing with the count before the call shows that each bad index logs exactly one
        // error, whatever was logged earlier.
        int errorsBefore = engine::log::ErrorCount();
        EXPECT_EQ(db.GetVehicleFromIndex(index), nullptr);
        EXPECT_EQ(engine::log::ErrorCount(), errorsBefore + 1);
        EXPECT_EQ(engine::log::LastError(), "Vehicle Index Out of Bounds!");
    }
    UserPrefs::currentVehicle = 42;
    // CurrentVehicle() does not return null for a bad choice: it picks the last vehicle and also
    // writes the corrected number back, so 42 becomes 5.
    EXPECT_EQ(db.CurrentVehicle(), &db.m_vehicles.back());
    EXPECT_EQ(UserPrefs::currentVehicle, 5);
}

TEST_F(VehicleDatabaseTest, AFaultyCatalogueNamesTheFileAndTheKey) {
    // The text stops inside the first vehicle's object, so a case can add more fields before it
    // closes the vehicle, the list and the document with "}]}".
    const std::string good =
        R"("m_colors": ["#ffc21a"], "m_wheels": ["w"], "m_vehicles": [{"name": "A", "price": 0,
        "engineUpgradePrice": [1, 2, 3], "handlingUpgradePrice": [1, 2, 3],
        "brakeUpgradePrice": [1, 2, 3], "colorUnlockPrice": [0], "wheelUnlockPrice": [0])";
    struct Case {
        std::string text;
        std::string error;
    };
    // An empty error marks text that must load. The third case leaves out the closing "]}", and
    // the sixth cuts the good text before brakeUpgradePrice to supply two prices where three are
    // needed.
    const Case cases[] = {
        {"{" + good + "}]}", ""},
        {"{" + good + ", \"currentWheel\": 9}]}", ""},
        {"{" + good + "}", "catalogue.json: not valid JSON"},
        {R"({"m_colors": [], "m_wheels": [], "m_vehicles": [{"price": 0}]})",
         "catalogue.json: m_vehicles[0].name is missing"},
        {R"({"m_colors": ["yellow"], "m_wheels": [], "m_vehicles": []})",
         "catalogue.json: m_colors[0] is not a colour"},
        {"{" + good.substr(0, good.find("\"brakeUpgradePrice\"")) +
             R"("brakeUpgradePrice": [1, 2], "colorUnlockPrice": [0], "wheelUnlockPrice": [0]}]})",
         "catalogue.json: m_vehicles[0].brakeUpgradePrice needs at least 3 prices"},
        {"{" + good + ", \"colorUnlocked\": [1]}]}",
         "catalogue.json: m_vehicles[0].colorUnlocked[0] is not true or false"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto database = VehicleDatabase::FromJson(c.text, "catalogue.json", &error);
        EXPECT_EQ(database.has_value(), c.error.empty()) << c.text;
        // Only the beginning is compared, so the parser may add detail after it. For the valid
        // cases this compares two empty strings, and the check above does the work.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
        if (database) {
            // Holds for both valid cases: without a currentWheel the first wheel is chosen, and 9
            // is brought down to 1 because the list has a single wheel.
            EXPECT_EQ(database->m_vehicles[0].currentWheel, 1);
        }
    }
}

TEST_F(VehicleDatabaseTest, ABoughtColourOfTheSecondVehicleIsSavedAndRestored) {
    VehicleDatabase& db = Catalogue();
    UserPrefs::currentVehicle = 2;
    db.m_vehicles[1].colorUnlocked[2] = true;
    // The chosen colour counts from 1 and the unlock flags from 0, so colour 3 is the one unlocked
    // at index 2.
    db.m_vehicles[1].currentColor = 3;
    SaveandLoad::Save();
    auto saved = SavedEntries();
    EXPECT_TRUE(std::get<bool>(saved.at(SaveandLoad::ColorUnlockKey(1, 2))));
    EXPECT_FALSE(std::get<bool>(saved.at(SaveandLoad::ColorUnlockKey(1, 1))));

    // Undoing both changes in memory means that only the save can bring them back.
    db.m_vehicles[1].colorUnlocked[2] = false;
    db.m_vehicles[1].currentColor = 1;
    SaveandLoad::Load();
    EXPECT_TRUE(db.m_vehicles[1].colorUnlocked[2]);
    EXPECT_FALSE(db.m_vehicles[1].colorUnlocked[1]);
    EXPECT_EQ(db.m_vehicles[1].currentColor, 3);
}

TEST_F(VehicleDatabaseTest, OnlyTheCurrentVehiclesHandlingIsWritten) {
    VehicleDatabase& db = Catalogue();
    UserPrefs::currentVehicle = 2;
    db.m_vehicles[1].handlingCurrentUpgradeLevel = 3;
    SaveandLoad::Save();
    UserPrefs::currentVehicle = 1;
    // Vehicle 2 is no longer the current one, so this 4 must not reach the save, and the 3 written
    // by the first Save() must not be lost either.
    db.m_vehicles[1].handlingCurrentUpgradeLevel = 4;
    SaveandLoad::Save();
    EXPECT_EQ(std::get<int>(SavedEntries().at(SaveandLoad::HandlingKey(1))), 3);
}

TEST_F(VehicleDatabaseTest, LoadedLevelsColoursAndWheelsAreBroughtIntoRange) {
    WriteSave(SaveandLoad::EngineKey(0) + " : 99 : System.Int32 ; " + SaveandLoad::BrakeKey(0) +
              " : -4 : System.Int32 ; " + SaveandLoad::ColorKey(0) + " : 0 : System.Int32 ; " +
              SaveandLoad::WheelKey(0) + " : 42 : System.Int32 ; totalCoins : 77 : System.Int32\n");
    VehicleDatabase& db = Catalogue();
    SaveandLoad::Load();
    const auto& v = db.m_vehicles[0];
    // The engine's 99 falls to the highest level and the brake's -4 rises to 1. Colour and wheel
    // count from 1, so 0 becomes 1 and 42 becomes the number of wheels.
    EXPECT_EQ(v.engineCurrentUpgradeLevel, VehicleClass::kMaxUpgradeLevel);
    EXPECT_EQ(v.brakeCurrentUpgradeLevel, 1);
    EXPECT_EQ(v.currentColor, 1);
    EXPECT_EQ(v.currentWheel, static_cast<int>(db.m_wheels.size()));
    // The same Load() also restores the preferences, not just the vehicles.
    EXPECT_EQ(UserPrefs::totalCoins, 77);
}

TEST_F(VehicleDatabaseTest, AMissingCatalogueIsLoggedWithItsFileAndLeavesNone) {
    // The folder is switched before this test first asks for the catalogue, so the lookup runs
    // against a folder without the file.
    AssetFolder::path = testing_support::MakeDataFolder();
    EXPECT_EQ(VehicleDatabase::Instance(), nullptr);
    EXPECT_NE(engine::log::LastError().find(VehicleDatabase::kAssetFile), std::string::npos);
    // Asking again after the failure must still give null, not a half-built catalogue.
    EXPECT_EQ(VehicleDatabase::Instance(), nullptr);
}
