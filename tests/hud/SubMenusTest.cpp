/*
 * Drives the popup switchers through game state changes and checks which popups are up afterwards.
 * The newer switcher works on a list of objects that the scene builds and hands over, showing them
 * on entry and mostly hiding them on exit, so they can be used again. The older one creates popups
 * from templates and destroys them by tag. StartGame picks the menu type and can fill the first
 * scene; the switchers and the game manager are single shared instances, so a test must set up its
 * popups before entering their state.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "hud/DimBackground.h"
#include "hud/PopupTable.h"
#include "hud/SubMenusNew.h"
#include "hud/SubMenusOld.h"

using testing_support::RegisterTaggedTemplate;
using testing_support::Shown;
using testing_support::StartGame;
using GameState = GameManager::GameState;

class SubMenusTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static void Enter(GameState state) { Game().ChangeState(state); }
};

// Each newer popup is found by either name of its row: shown on entering, hidden on leaving.
TEST_F(SubMenusTest, NewerPopupsAnswerToBothNamesOfTheirRow) {
    // Pairs a state with one object name that must answer to it; CRASHED and EPISODEUNLOCK appear
    // twice, once for each name.
    struct Case {
        GameState state;
        const char* objectName;
    };
    const Case cases[] = {
        {GameState::CRASHED, "LevelCrashMenuNew"},
        {GameState::CRASHED, "LevelCrash"},
        {GameState::EPISODEUNLOCK, "unlockLevelMenu"},
        {GameState::EPISODEUNLOCK, "UnlockLevelMenuNew"},
        {GameState::LEVELSKIP, "SkipLevelNew"},
        {GameState::RATEUS, "RateUs"},
        {GameState::PAUSED, "PauseMenuNew"},
        {GameState::CONFIRMCOLORUPGRADE, "VehicleUpgradeConfirmation"},
        {GameState::OUTOFCOINSENGINEUPGRADE, "UpgradeEngineNewSubMenu"},
    };
    StartGame(MenuManager::kNewMenus);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameManager::StateName(c.state)) + " " + c.objectName);
        // One popup of that name in the dashboard, handed to the switcher.
        std::string name = c.objectName;
        // The scene is registered again for each case under the same name. The popup's name is
        // captured by value because the builder runs later, when the scene loads, and the popup
        // starts inactive so that only the switcher can have shown it.
        engine::World::RegisterScene("Level", [name](engine::World& world) {
            engine::Object& popup = world.CreateObject(name);
            popup.SetActive(false);
            SubMenusNew::Instance().SetMenus({&popup});
        });
        engine::World::Get().LoadScene("Level");
        Frames(2);
        Enter(c.state);
        // Read from the switcher's own list, which holds just this popup, so the check does not
        // depend on a search by name.
        engine::Object* popup = SubMenusNew::Instance().m_menus.front().Get();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->ActiveSelf());
        // Leaving for a state that is in none of the cases closes the popup and gives each case
        // the same starting point.
        Enter(GameState::DUMMYSTATE);
        EXPECT_FALSE(popup->ActiveSelf());
        EXPECT_FALSE(popup->IsDestroyed());
    }
}

// Both popups are still up after two further state changes or one, so leaving their state must not
// be what closes them.
TEST_F(SubMenusTest, PopupsThatTheSwitcherDoesNotCloseStayUp) {
    StartGame(MenuManager::kNewMenus, {"LevelInstructions", "ThiefEscapedMenu", "LevelExit"});
    Enter(GameState::WAIT);
    Enter(GameState::THIEFESCAPED);
    Enter(GameState::GAMEPLAY);
    EXPECT_TRUE(Shown("LevelInstructions"));
    EXPECT_TRUE(Shown("ThiefEscapedMenu"));
    Enter(GameState::LEVELEXIT);  // no newer popup is shown for it
    EXPECT_FALSE(Shown("LevelExit"));
}

TEST_F(SubMenusTest, TheFirstLiveEntryOfANameWins) {
    engine::Object* gone = nullptr;
    engine::Object* first = nullptr;
    engine::Object* second = nullptr;
    StartGame(MenuManager::kNewMenus, {}, [&](engine::World& world) {
        // Appends straight to the list, so the three popups of one name stand in the order they
        // are made: gone, first, second.
        auto make = [&world] {
            engine::Object& popup = world.CreateObject("PauseMenuNew");
            popup.SetActive(false);
            SubMenusNew::Instance().m_menus.emplace_back(&popup);
            return &popup;
        };
        gone = make();
        first = make();
        second = make();
    });
    // The destroyed popup was at the head of the list, so the search has to pass over its dead
    // entry, then stop at the next live one and leave the third hidden.
    engine::Destroy(*gone);
    Frames(1);
    Enter(GameState::PAUSED);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(SubMenusTest, EachSceneHandsOverItsOwnPopups) {
    StartGame(MenuManager::kNewMenus, {"PauseMenuNew"});
    // Held as a Ref and not a raw pointer, so it can be tested safely after its object has gone
    // with the scene.
    engine::Ref<engine::Object> dashboardPause = SubMenusNew::Instance().m_menus.front();
    engine::World::RegisterScene("Level", [](engine::World& world) {
        engine::Object& popup = world.CreateObject("PauseMenuNew");
        // The tag tells this popup from the dashboard's, which has the same name.
        popup.AddTag("LevelPause");
        popup.SetActive(false);
        SubMenusNew::Instance().SetMenus({&popup});
    });
    engine::World::Get().LoadScene("Level");
    Frames(2);
    // A size of one shows that SetMenus replaces the former list and does not add to it.
    EXPECT_EQ(SubMenusNew::Instance().m_menus.size(), 1u);
    EXPECT_FALSE(dashboardPause);  // went with the dashboard
    Enter(GameState::PAUSED);
    ASSERT_NE(engine::FindWithTag("LevelPause"), nullptr);
}

// Closing by tag returns whether an object was found. What happens to it depends on the list:
// LevelComplete is in it and is only hidden, while Loose was never handed over and is destroyed.
TEST_F(SubMenusTest, ClosingAListedPopupHidesItAndAnUnlistedOneIsDestroyed) {
    StartGame(MenuManager::kNewMenus, {"LevelComplete"});
    Enter(GameState::LEVELCOMPLETE);
    engine::Object* listed = engine::Find("LevelComplete");
    ASSERT_NE(listed, nullptr);
    listed->AddTag("LevelComplete");
    engine::Object& loose = engine::World::Get().CreateObject("Loose");
    loose.AddTag("Loose");

    EXPECT_TRUE(SubMenusNew::ClosePopupTagged("LevelComplete"));
    EXPECT_TRUE(SubMenusNew::ClosePopupTagged("Loose"));
    EXPECT_FALSE(SubMenusNew::ClosePopupTagged("Nothing"));
    Frames(1);
    EXPECT_FALSE(listed->ActiveSelf());
    EXPECT_FALSE(listed->IsDestroyed());
    EXPECT_EQ(engine::Find("Loose"), nullptr);
    // Passing through GAMEPLAY makes LEVELCOMPLETE a newly entered state, which is what shows the
    // popup.
    Enter(GameState::GAMEPLAY);
    Enter(GameState::LEVELCOMPLETE);  // and it can be shown again
    EXPECT_TRUE(listed->ActiveSelf());
}

TEST_F(SubMenusTest, TheStoreOpensTheDashboardAndShowsNothing) {
    StartGame(MenuManager::kNewMenus, {"StoreMenu"});
    engine::World::RegisterScene("Level", [](engine::World&) {});
    // Leaves the dashboard first, so that finding it active at the end proves that STORE loaded
    // it.
    engine::World::Get().LoadScene("Level");
    Frames(2);
    Enter(GameState::STORE);
    Frames(3);
    EXPECT_EQ(engine::World::Get().ActiveScene(), "UIDashboard");
    EXPECT_FALSE(Shown("StoreMenu"));
}

TEST_F(SubMenusTest, OlderPopupsAreTemplatesDestroyedByTagWhenTheirStateIsLeft) {
    // Template names are read from the popup table, so they follow its rows. The row for PAUSED
    // gives ParkingAchieved, which is why that name is expected below.
    for (GameState state : {GameState::CRASHED, GameState::PAUSED, GameState::RATEUS})
        RegisterTaggedTemplate(std::string(PopupTable::Row(state).oldTemplate));
    StartGame(MenuManager::kOlderMenus);
    Enter(GameState::CRASHED);
    EXPECT_TRUE(Shown("LevelCrash"));
    Enter(GameState::PAUSED);
    // Gives the destruction of the popup just left a frame to take effect.
    Frames(1);
    EXPECT_FALSE(Shown("LevelCrash"));
    EXPECT_TRUE(Shown("ParkingAchieved"));
    Enter(GameState::RATEUS);  // leaving PAUSED destroys nothing
    Frames(1);
    EXPECT_TRUE(Shown("ParkingAchieved"));
    EXPECT_TRUE(Shown("LevelRateUs"));
}

// Stands in for the backdrop's texture widget.
class Backdrop : public engine::Behaviour {};

// Both rounds begin with the backdrop enabled at z 0. With the older menus, driving disables it
// and moves it to z 1; with the newer ones it keeps both values.
TEST_F(SubMenusTest, OnlyTheOlderSwitcherTurnsTheBackdropOffForDriving) {
    StartGame(MenuManager::kOlderMenus);
    for (int menuType : {MenuManager::kOlderMenus, MenuManager::kNewMenus}) {
        SCOPED_TRACE(menuType);
        MenuManager::Instance().menuType = menuType;
        engine::Object& backdrop = engine::World::Get().CreateObject("Backdrop");
        backdrop.AddTag(DimBackground::kTag);
        auto& widget = backdrop.Add<Backdrop>();
        SubMenusOld::Instance().EnableBackground();
        EXPECT_TRUE(widget.Enabled());
        EXPECT_EQ(backdrop.GetTransform().LocalPosition().z, 0.0f);
        Enter(GameState::GAMEPLAY);
        bool older = menuType == MenuManager::kOlderMenus;
        EXPECT_EQ(widget.Enabled(), !older);
        EXPECT_EQ(backdrop.GetTransform().LocalPosition().z, older ? 1.0f : 0.0f);
        // Removed before the next round, so that the tag leads to the new backdrop and not to this
        // one.
        engine::Destroy(backdrop);
        Frames(1);
    }
}
