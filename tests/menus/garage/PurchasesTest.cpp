// What the garage sells: upgrades, paint and wheels, each asked for, confirmed and paid for, and
// kept in the save for the road.

#include "GarageTestSupport.h"
#include "core/SaveandLoad.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "menus/garage/VehicleUpgradeMenuListener.h"
#include "menus/garage/VehicleUpgradeMenuLocalize.h"

namespace {

struct UpgradeCase {
    const char* button;
    const char* question;
    GameManager::GameState confirm;
    int VehicleClass::Vehicle::*level;
    std::vector<int> VehicleClass::Vehicle::*prices;
    const char* saveKey;
    const char* bar;  // the spec bar that the upgrade raises
};
const UpgradeCase kUpgrades[] = {
    {"SpeedBtn", "Upgrade engine for ", GameManager::GameState::CONFIRMENGINEUPGRADE,
     &VehicleClass::Vehicle::engineCurrentUpgradeLevel, &VehicleClass::Vehicle::engineUpgradePrice,
     "vehicleArrayEngineCurrentUpgradeLevel0", "SpeedBar"},
    {"SteeringBtn", "Upgrade handling for ", GameManager::GameState::CONFIRMSTEERINGUPGRADE,
     &VehicleClass::Vehicle::handlingCurrentUpgradeLevel,
     &VehicleClass::Vehicle::handlingUpgradePrice, "vehicleArrayHandlingCurrentUpgradeLevel0",
     "HandlingBar"},
    {"BrakingBtn", "Upgrade brakes for ", GameManager::GameState::CONFIRMBRAKESUPGRADE,
     &VehicleClass::Vehicle::brakeCurrentUpgradeLevel, &VehicleClass::Vehicle::brakeUpgradePrice,
     "vehicleArrayBrakeCurrentUpgradeLevel0", "BrakingBar"},
};

// Each upgrade asks its own question at the next level's price; a balance of exactly that price
// is enough; Yes pays, raises the level, saves it, and leaves no trace of the popup in the
// previous state.
TEST_F(GarageTest, EachUpgradeAsksPaysAndSaves) {
    OpenGarage();
    for (const UpgradeCase& c : kUpgrades) {
        SCOPED_TRACE(c.button);
        const int price = (Record(1).*c.prices)[0];
        UserPrefs::totalCoins = price;
        Tap(c.button);
        EXPECT_EQ(Game().currentGameState, c.confirm);
        EXPECT_EQ(TextOf("Message"), c.question + std::to_string(price) + " coins ?");
        const GameState before = Game().previousGameState;
        Tap("YesBtn");
        EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUPGRADEMENU);
        EXPECT_EQ(Game().previousGameState, before);
        EXPECT_EQ(Record(1).*c.level, 2);
        EXPECT_EQ(UserPrefs::totalCoins, 0);
        EXPECT_EQ(Saved(c.saveKey), 2);
        EXPECT_EQ(Saved("totalCoins"), 0);
        // Its bar pulses, and settles.
        EXPECT_GT(Named(c.bar).GetTransform().LocalScale().y, 1.05f);
        Frames(150);
        EXPECT_FLOAT_EQ(Named(c.bar).GetTransform().LocalScale().y, 1);
    }
    for (const char* button : {"SpeedBtn", "SteeringBtn", "BrakingBtn"})
        EXPECT_EQ(Named(button).FindInChildren("LevelNo")->Get<engine::Label>()->text, "LV . 2");
    EXPECT_EQ(Named("SpeedBarRow").Child("Value")->Get<engine::Label>()->text, "54");
}

// One coin short, the coins popup opens instead; No goes back to the garage and nothing is
// spent; the shop button goes to the store, leaving the garage as the state to come back to.
TEST_F(GarageTest, TooFewCoinsOpenTheCoinsPopupAndSpendNothing) {
    OpenGarage();
    const int saved = Saved("totalCoins");
    for (const UpgradeCase& c : kUpgrades) {
        SCOPED_TRACE(c.button);
        UserPrefs::totalCoins = (Record(1).*c.prices)[0] - 1;
        Tap(c.button);
        EXPECT_EQ(Game().currentGameState, GameState::OUTOFCOINSWHEELUPGRADE);
        EXPECT_TRUE(Shown("LevelBuyCoin"));
        Tap("NoBtnOnBuyCoin");
        EXPECT_EQ(Game().currentGameState, GameState::VEHICLESELECTIONMENU);
        EXPECT_EQ(Record(1).*c.level, 1);
        EXPECT_EQ(UserPrefs::totalCoins, (Record(1).*c.prices)[0] - 1);
    }
    EXPECT_EQ(Saved("totalCoins"), saved);
    Tap("SpeedBtn");
    Tap("YesBtnOnBuyCoin");
    EXPECT_EQ(Game().currentGameState, GameState::STORE);
    EXPECT_EQ(Game().previousGameState, GameState::VEHICLESELECTIONMENU);
}

// At level 3 the last price is offered; after it the level is at the top, its mark shows, and
// the button offers nothing more.
TEST_F(GarageTest, TheLastUpgradeReachesTheTop) {
    UserPrefs::totalCoins = 100000;
    Record(1).engineCurrentUpgradeLevel = 3;  // two bought before
    SaveandLoad::Save();
    OpenGarage();
    Tap("SpeedBtn");
    EXPECT_EQ(TextOf("Message"),
              "Upgrade engine for " + std::to_string(Record(1).engineUpgradePrice[2]) + " coins ?");
    Tap("YesBtn");
    EXPECT_EQ(Record(1).engineCurrentUpgradeLevel, VehicleClass::kMaxUpgradeLevel);
    auto* pages = Named("VehicleSelectionMenu").Get<VehicleUpgradeMenuLocalize>();
    EXPECT_TRUE(pages->UpgradeMaxOverlaysArr[0]->ActiveSelf());
    EXPECT_FALSE(pages->UpgradeStatsOverlaysArr[0]->ActiveSelf());
    const int coins = UserPrefs::totalCoins;
    Tap("SpeedBtn");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUPGRADEMENU);
    EXPECT_EQ(UserPrefs::totalCoins, coins);
}

engine::Vec4 BodyColour() {
    auto* pages = engine::Find("VehicleSelectionMenu")->Get<VehicleUpgradeMenuLocalize>();
    return pages->VehicleBody[static_cast<size_t>(UserPrefs::currentVehicle - 1)]
        ->Get<engine::MeshRenderer>()
        ->material->color;
}

// Colour 3 bought: it is owned and worn, its lock is gone, the stand model wears it, and the
// save keeps it. An owned colour is put on at once, without a popup.
TEST_F(GarageTest, BuyingAndChoosingPaint) {
    UserPrefs::totalCoins = 100000;
    OpenGarage();
    const std::vector<engine::Vec4>& colours = VehicleDatabase::Instance()->m_colors;
    Tap("PaintBtn");
    Tap("Color3");
    EXPECT_EQ(Game().currentGameState, GameState::CONFIRMCOLORUPGRADE);
    EXPECT_EQ(TextOf("Message"),
              "Upgrade paint for " + std::to_string(Record(1).colorUnlockPrice[2]) + " coins ?");
    Tap("YesBtn");
    EXPECT_TRUE(Record(1).colorUnlocked[2]);
    EXPECT_EQ(Record(1).currentColor, 3);
    EXPECT_EQ(UserPrefs::totalCoins, 100000 - Record(1).colorUnlockPrice[2]);
    EXPECT_FALSE(Named("Color3").Child("Lock")->ActiveSelf());
    EXPECT_TRUE(Named("Color4").Child("Lock")->ActiveSelf());
    EXPECT_EQ(BodyColour(), colours[2]);
    EXPECT_EQ(Saved("vehicleCurrentColor0"), 3);
    EXPECT_EQ(VehicleUpgradeMenuListener::selectedColor, -1);

    Tap("Color1");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUPGRADEMENU);
    EXPECT_EQ(Record(1).currentColor, 1);
    EXPECT_EQ(BodyColour(), colours[0]);
    EXPECT_EQ(Saved("vehicleCurrentColor0"), 1);
}

// A wheel bought is fitted to the stand model's hubs and kept.
TEST_F(GarageTest, BuyingAWheelFitsIt) {
    UserPrefs::totalCoins = 100000;
    OpenGarage();
    Tap("WheelsBtn");
    Tap("Wheel2");
    EXPECT_EQ(Game().currentGameState, GameState::CONFIRMWHEELUPGRADE);
    EXPECT_EQ(TextOf("Message"),
              "Upgrade wheels for " + std::to_string(Record(1).wheelUnlockPrice[1]) + " coins ?");
    Tap("YesBtn");
    EXPECT_TRUE(Record(1).wheelUnlocked[1]);
    EXPECT_EQ(Record(1).currentWheel, 2);
    auto design = engine::TextureLibrary::Find(VehicleDatabase::Instance()->m_wheels[1]);
    ASSERT_NE(design, nullptr);
    auto* pages = Named("VehicleSelectionMenu").Get<VehicleUpgradeMenuLocalize>();
    ASSERT_FALSE(pages->VehicleWheels[0].empty());
    for (const auto& hub : pages->VehicleWheels[0])
        EXPECT_EQ(hub->Get<engine::MeshRenderer>()->material->texture, design);
    EXPECT_EQ(Saved("vehicleCurrentWheel0"), 2);
    EXPECT_TRUE(
        std::get<bool>(testing_support::SavedEntries().at("vehicleArrayWheelUnlock0Wheel1")));
}

// What the garage saved is in the catalogue as soon as it loads, so the first ride after a
// launch already wears it.
TEST(GarageSave, TheCatalogueLoadsWithWhatWasBought) {
    engine::DataFolder::Set(testing_support::MakeDataFolder());
    testing_support::WriteSave(
        "vehicleArrayEngineCurrentUpgradeLevel1 : 3 : System.Int32 ; vehicleCurrentColor1 : 4 : "
        "System.Int32 ; vehicleCurrentWheel1 : 5 : System.Int32 ; totalCoins : 77 : System.Int32");
    UserPrefs::totalCoins = 10;
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    ASSERT_NE(catalogue, nullptr);
    const VehicleClass::Vehicle& metro = catalogue->m_vehicles[1];
    EXPECT_EQ(metro.engineCurrentUpgradeLevel, 3);
    EXPECT_EQ(metro.currentColor, 4);
    EXPECT_EQ(metro.currentWheel, 5);
    EXPECT_EQ(catalogue->m_vehicles[0].currentColor, 1);
    EXPECT_EQ(UserPrefs::totalCoins, 10);  // the balance is the game's to load
}

}  // namespace
