// The four single-upgrade popups, opened by the popup switcher in their own states.

#include "GarageTestSupport.h"
#include "menus/garage/UpgradePopups.h"

namespace {

struct Member {
    const char* popup;  // the switcher's object
    GameManager::GameState outOfCoins;
    const char* title;
    int price;  // 0: the current vehicle's next brake price
};

std::string Text(const char* popup, const char* label) {
    return engine::Find(popup)->FindInChildren(label)->Get<engine::Label>()->text;
}

// Short of coins, a popup says how many are missing and its button leads to the store, with the
// garage's state kept to come back to; its close button goes back to the garage.
TEST_F(GarageTest, ShortOfCoinsAnUpgradePopupLeadsToTheStore) {
    const Member members[] = {
        {"UpgradeBreaksNew", GameState::OUTOFCOINSBRAKESUPGRADE, "LblBreaksTitleUpgradeBreaks", 0},
        {"UpgradeSteeringNew", GameState::OUTOFCOINSSTEERINGUPGRADE,
         "LblSteeringTitleUpgradeSteering", 1},
        {"UpgradeTyresNew", GameState::OUTOFCOINSTYRESUPGRADE, "LblTyresTitleUpgradeTyres", 1},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.popup);
        OpenGarage();
        const int price = m.price ? m.price : Record(1).brakeUpgradePrice[0];
        UserPrefs::totalCoins = price - 300;
        Game().ChangeState(m.outOfCoins);
        Frames(1);
        EXPECT_EQ(Text(m.popup, "Title"), engine::Text(m.title));
        EXPECT_NE(Text(m.popup, "MoreCoins").find(" 300 "), std::string::npos)
            << Text(m.popup, "MoreCoins");
        EXPECT_EQ(Text(m.popup, "Value"), std::to_string(price) + " " + engine::Text("Coins"));
        Tap("btnClose");
        EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUPGRADEMENU);
        EXPECT_FALSE(Shown(m.popup));

        Game().ChangeState(m.outOfCoins);
        Tap("btnUnlock");
        EXPECT_EQ(Game().currentGameState, GameState::STORE);
        EXPECT_EQ(Game().previousGameState, GameState::VEHICLEUPGRADEMENU);
        Frames(2);
    }
}

// Able to pay, the brakes popup's button buys the next brakes; the tyres popup, which the
// switcher shows for its own confirmation, buys nothing. Both come back to the garage.
TEST_F(GarageTest, ConfirmingBuysTheBrakesButNotTheTyres) {
    OpenGarage();
    UserPrefs::totalCoins = 100000;
    Game().ChangeState(GameState::CONFIRMTYRESUPGRADE);
    Frames(1);
    EXPECT_EQ(Text("UpgradeTyresNew", "MoreCoins"),
              engine::Text("LblEnoughCoinsTextUnlockVehicleMenuLocalize"));
    Tap("btnUnlock");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUPGRADEMENU);
    EXPECT_EQ(UserPrefs::totalCoins, 100000);

    // The switcher shows the common confirmation for the brakes; the popup's own button still
    // buys in that state.
    Game().ChangeState(GameState::OUTOFCOINSBRAKESUPGRADE);
    Frames(1);
    Game().currentGameState = GameState::CONFIRMBRAKESUPGRADE;
    Tap("btnUnlock");
    EXPECT_EQ(Record(1).brakeCurrentUpgradeLevel, 2);
    EXPECT_EQ(UserPrefs::totalCoins, 100000 - Record(1).brakeUpgradePrice[0]);
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUPGRADEMENU);
}

// The switcher shows the brakes popup for the engine's out-of-coins state too: there it only
// closes.
TEST_F(GarageTest, TheBrakesPopupInTheEngineStateOnlyCloses) {
    OpenGarage();
    UserPrefs::totalCoins = 0;
    Game().ChangeState(GameState::OUTOFCOINSENGINEUPGRADE);
    Frames(1);
    ASSERT_TRUE(Shown("UpgradeBreaksNew"));
    Tap("btnUnlock");
    EXPECT_EQ(Game().currentGameState, GameState::OUTOFCOINSENGINEUPGRADE);
    Tap("btnClose");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUPGRADEMENU);
    EXPECT_FALSE(Shown("UpgradeBreaksNew"));
}

}  // namespace
