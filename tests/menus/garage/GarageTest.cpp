// The garage as the player meets it: the vehicle on the stand, the arrows, the lock, and the
// way on to the episodes.

#include "GarageTestSupport.h"
#include "driving/effects/WorldEffects.h"
#include "menus/garage/CarStandController.h"
#include "menus/garage/VehicleSelectionMenuListenerNew.h"
#include "menus/garage/VehicleSelectionMenuLocalize.h"
#include "menus/garage/VehicleUpgradeMenuListener.h"

namespace {

using Garage = VehicleSelectionMenuLocalize;

int ShownModel() {
    auto* stand = engine::FindWithTag("CarStand")->Get<CarStandController>();
    int shown = -1;
    for (size_t i = 0; i < stand->CarsOnStand.size(); ++i)
        if (stand->CarsOnStand[i]->ActiveSelf()) {
            EXPECT_EQ(shown, -1) << "two models on the stand";
            shown = static_cast<int>(i);
        }
    return shown;
}

engine::Object& ShownCar() {
    auto* stand = engine::FindWithTag("CarStand")->Get<CarStandController>();
    return *stand->CarsOnStand[static_cast<size_t>(ShownModel())];
}

// The garage opens on the current vehicle with its own name, model and bars (the bars are the
// vehicle's base plus a fiftieth a level, cut to a whole percent in single precision).
TEST_F(GarageTest, OpensOnTheCurrentVehicleWithItsNameModelAndSpecs) {
    struct Case {
        int vehicle;
        const char* name;
        const char *speed, *handling, *braking;
    } const cases[] = {
        {1, "Thunderchild", "52", "52", "42"},
        {2, "Firebird", "62", "66", "57"},
        {3, "Blizzard", "72", "72", "77"},
        {4, "Kusaki GTW", "87", "82", "87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserPrefs::currentVehicle = c.vehicle;
        OpenGarage();
        EXPECT_EQ(TextOf("VehicleName"), c.name);
        EXPECT_EQ(ShownModel(), c.vehicle - 1);
        EXPECT_EQ(VehicleSelectionMenuListenerNew::selectedVehicleIndex, c.vehicle - 1);
        EXPECT_EQ(Named("SpeedBarRow").Child("Value")->Get<engine::Label>()->text, c.speed);
        EXPECT_EQ(Named("HandlingBarRow").Child("Value")->Get<engine::Label>()->text, c.handling);
        EXPECT_EQ(Named("BrakingBarRow").Child("Value")->Get<engine::Label>()->text, c.braking);
    }
}

// The stand turns the vehicle on it slowly, whichever is shown.
TEST_F(GarageTest, TheStandTurnsTheVehicleOnIt) {
    OpenGarage();
    ASSERT_NE(Named("Turntable").Get<RotateCarStand>(), nullptr);
    const engine::Transform& car = ShownCar().GetTransform();
    const float before = car.EulerAngles().y;
    Frames(60);
    // A second at 20 degrees a second, the model carried round by the turntable under it.
    EXPECT_NEAR(engine::WrapAngle(car.EulerAngles().y - before), 20, 0.5f);
    Tap("RightBtn");
    const float next = ShownCar().GetTransform().EulerAngles().y;
    Frames(30);
    EXPECT_NEAR(engine::WrapAngle(ShownCar().GetTransform().EulerAngles().y - next), 10, 0.5f);
}

// The arrows run round the four vehicles with unlock flags, and the one on the stand becomes
// the current one at once, with its lock and price.
TEST_F(GarageTest, ArrowsCycleTheFourVehiclesAndShowTheirLocks) {
    OpenGarage();
    const int right[] = {2, 3, 4, 1};
    for (int vehicle : right) {
        Tap("RightBtn");
        EXPECT_EQ(UserPrefs::currentVehicle, vehicle);
        EXPECT_EQ(ShownModel(), vehicle - 1);
        const bool owned = vehicle == 1;
        EXPECT_EQ(Shown("lockedView"), !owned) << vehicle;
        EXPECT_EQ(Shown("UnlockedView"), owned) << vehicle;
        EXPECT_EQ(Shown("BigLockBtn"), !owned) << vehicle;
        if (!owned) {
            EXPECT_EQ(TextOf("Price"), std::to_string(Record(vehicle).price));
        }
    }
    Tap("LeftBtn");
    EXPECT_EQ(UserPrefs::currentVehicle, 4);
    EXPECT_EQ(TextOf("VehicleName"), "Kusaki GTW");
}

// Only a vehicle with an unlock flag can be owned: the coach has none.
TEST_F(GarageTest, AVehicleWithoutAnUnlockFlagCountsAsLocked) {
    UserPrefs::vehicleUnlockArray.fill(true);
    EXPECT_TRUE(Garage::IsUnlocked(4));
    EXPECT_FALSE(Garage::IsUnlocked(5));
    EXPECT_FALSE(Garage::IsUnlocked(0));
    UserPrefs::currentVehicle = 5;
    OpenGarage();
    EXPECT_TRUE(Shown("lockedView"));
    Tap("nextBtnFromSelection");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLESELECTIONMENU);
}

// An owned vehicle goes on to the episodes; a locked one is offered instead, and with too few
// coins the coins popup opens and nothing is spent or saved.
TEST_F(GarageTest, ALockedVehicleCannotGoOn) {
    UserPrefs::totalCoins = Record(2).price - 500;
    OpenGarage();
    Tap("RightBtn");
    Tap("nextBtnFromSelection");
    EXPECT_EQ(Game().currentGameState, GameState::OUTOFCOINSWHEELUPGRADE);
    EXPECT_TRUE(Shown("LevelBuyCoin"));
    Tap("NoBtnOnBuyCoin");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLESELECTIONMENU);
    EXPECT_FALSE(Shown("LevelBuyCoin"));
    EXPECT_EQ(UserPrefs::totalCoins, Record(2).price - 500);
    EXPECT_FALSE(UserPrefs::vehicleUnlockArray[1]);

    // Upgrades, paint and wheels wait for the vehicle to be bought: their pages rest, and an
    // item asks for nothing even when it is reached.
    EXPECT_FALSE(Named("Area").Get<engine::Widget>()->touchable);
    UserPrefs::totalCoins = 100000;
    engine::Object& garage = Named("VehicleSelectionMenu");
    auto* tabs = garage.Get<VehicleSelectionMenuListenerNew>();
    auto* items = garage.Get<VehicleUpgradeMenuListener>();
    for (auto [tab, item] : {std::pair{"UpgradeBtn", "SpeedBtn"},
                             {"UpgradeBtn", "SteeringBtn"},
                             {"UpgradeBtn", "BrakingBtn"},
                             {"PaintBtn", "Color2"},
                             {"WheelsBtn", "Wheel2"}}) {
        tabs->OnClick(Named(tab));
        items->OnClick(Named(item));
        EXPECT_EQ(Game().currentGameState, GameState::VEHICLESELECTIONMENU) << item;
    }
    tabs->OnClick(Named("UpgradeBtn"));

    Tap("LeftBtn");
    Tap("nextBtnFromSelection");
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_EQ(UserPrefs::currentVehicle, 1);
    EXPECT_FALSE(Shown("VehicleSelectionMenu"));
}

// Buying the vehicle on the stand: the question names its price, Yes takes the coins, saves the
// flag and lifts the lock; the garage goes on in its upgrade state.
TEST_F(GarageTest, BuyingTheVehicleOnTheStand) {
    const int price = Record(2).price;
    UserPrefs::totalCoins = price;  // exactly enough
    OpenGarage();
    Tap("RightBtn");
    Tap("car_buy");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUNLOCK);
    EXPECT_EQ(TextOf("Message"), "Unlock \n Taxi in " + std::to_string(price) + " coins?");
    Tap("YesBtn");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUPGRADEMENU);
    EXPECT_EQ(Game().previousGameState, GameState::VEHICLESELECTIONMENU);
    EXPECT_EQ(UserPrefs::totalCoins, 0);
    EXPECT_TRUE(UserPrefs::vehicleUnlockArray[1]);
    EXPECT_TRUE(std::get<bool>(testing_support::SavedEntries().at("vehicleUnlockArray1")));
    EXPECT_EQ(Saved("totalCoins"), 0);
    EXPECT_FALSE(Shown("lockedView"));
    EXPECT_FALSE(Shown("BigLockBtn"));
    Tap("nextBtnFromSelection");
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_EQ(UserPrefs::currentVehicle, 2);
}

// The lock's popup and the information popup open over the garage and close with their buttons.
TEST_F(GarageTest, LockAndInformationPopups) {
    OpenGarage();
    Tap("RightBtn");
    Tap("BigLockBtn");
    ASSERT_TRUE(Shown("LevelThankyou"));
    Tap("btnOk");
    Frames(1);
    EXPECT_FALSE(Shown("LevelThankyou"));
    Tap("CarInfoBtn");
    ASSERT_TRUE(Shown("CarInfoPopup"));
    EXPECT_EQ(Named("CarInfoPopup").FindInChildren("Title")->Get<engine::Label>()->text,
              "Firebird");
    Tap("YesBtnOnCarInfo");
    Frames(1);
    EXPECT_FALSE(Shown("CarInfoPopup"));
}

// After a crash the game may come back in the upgrade state: the menu manager opens the garage
// there, and it still goes on to the episodes.
TEST_F(GarageTest, TheUpgradeStateOpensTheGarageWhichGoesOnToTheEpisodes) {
    OpenGarage();
    engine::Destroy(Named("VehicleSelectionMenu"));
    Frames(1);
    Game().ChangeState(GameState::VEHICLEUPGRADEMENU);
    MenuManager::Instance().StartNewMenus();
    Frames(2);
    ASSERT_TRUE(Shown("VehicleSelectionMenu"));
    EXPECT_TRUE(Shown("UpgradesPanel"));
    Tap("nextBtnFromSelection");
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_FALSE(Shown("VehicleSelectionMenu"));
}

// A vehicle list chooses straight from its entries, in the list's own order of models, without
// making the vehicle the one driven; a rewards credit is rounded up and a text that is no number
// credits nothing.
TEST_F(GarageTest, AListChoosesAVehicleAndARewardCreditsWholeCoins) {
    OpenGarage();
    auto& listener = Named("RightBtn").Add<VehicleSelectionMenuListenerNew>();
    engine::Object& entry = engine::World::Get().CreateObject("Car-3");
    listener.OnClick(entry);
    EXPECT_EQ(VehicleSelectionMenuListenerNew::selectedVehicleIndex, 2);
    EXPECT_EQ(ShownModel(), 4);
    EXPECT_EQ(TextOf("VehicleName"), "Blizzard");
    EXPECT_EQ(UserPrefs::currentVehicle, 1);

    const int before = UserPrefs::totalCoins;
    listener.getUnawardedCurrency("12.2");
    EXPECT_EQ(UserPrefs::totalCoins, before + 13);
    for (const char* broken : {"", "a dozen", "12 coins"}) {
        listener.getUnawardedCurrency(broken);
        EXPECT_EQ(UserPrefs::totalCoins, before + 13) << broken;
    }
}

}  // namespace
