// The older menus from their real templates, stepped through by the menu manager's older list.

#include <string>

#include "content/screens/OlderMenus.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Control.h"
#include "hud/LayoutChecks.h"
#include "menus/episodes/MenuSceneFixture.h"
#include "menus/older/MainMenuListener.h"
#include "menus/older/OlderEpisodes.h"
#include "menus/older/OlderVehiclePopups.h"
#include "menus/older/OlderVehicles.h"
#include "menus/older/StoreMenuListener.h"

namespace {

using engine::Object;

class OlderMenus : public MenuSceneTest {
protected:
    enum Screen { kMain, kVehicles, kEpisodes, kLevels };

    /// Launches with the older menus and opens that screen as the one before it steps on.
    void Open(Screen screen) {
        using engine::World;
        testing_support::StartGame(MenuManager::kOlderMenus);
        content::RegisterOlderMenus();
        content::RegisterSettingsScreens();
        testing_support::RegisterTaggedTemplate("Menus/Loading");
        World::RegisterScene(Constants::SCENE_MENU, [](World&) {});
        World::Get().LoadScene(Constants::SCENE_MENU);
        Frames(1);
        MenuManager& menus = MenuManager::Instance();
        menus.MenusArray = {"Menus/MainMenu", "Menus/VehicleSelectionMenu", "Menus/EpisodeMenu",
                            "Menus/LevelSelectionMenu", "Menus/Loading"};
        if (screen == kMain) {
            engine::Instantiate("Menus/MainMenu");
            Game().ChangeState(GameState::MAINMENU);
        } else {
            menus.currentMenu = screen - 1;
            menus.SwitchNextMenu();
        }
        Frames(2);
    }

    static bool Touchable(std::string_view name) {
        return engine::Find(name)->Get<engine::Control>()->interactable;
    }
    static bool LockShown(const char* level) {
        return engine::Find(level)->FindInChildren("Locked")->ActiveSelf();
    }
    static float X(const char* name) {
        return engine::Widget::Of(*engine::Find(name))->Position().x;
    }

    /// A press and a release `by` pixels away, anywhere on the screen.
    void Swipe(engine::Vec2 by) {
        const engine::Vec2 from(640, 200);
        input.InjectTouch(0, engine::Input::Action::Down, from);
        Frames(1);
        input.InjectTouch(0, engine::Input::Action::Move, from + by);
        input.InjectTouch(0, engine::Input::Action::Up, from + by);
        Frames(2);
    }
};

// With level 4 the highest open, levels 1 to 4 open unlocked, 5 takes taps behind its lock and
// asks to be bought; buying it rebuilds the grid with 5 open.
TEST_F(OlderMenus, TheGridOpensTheUnlockedLevelsAndSellsTheNextOne) {
    UserPrefs::unlockLevelsArrays = {4, 1, 1};
    UserPrefs::totalCoins = 1000;
    Open(kLevels);
    ASSERT_EQ(Game().currentGameState, GameState::LEVELSELECTIONMENU);
    for (int level = 1; level <= 12; ++level) {
        const std::string name = std::to_string(level);
        EXPECT_EQ(Touchable(name), level <= 5) << level;
        EXPECT_EQ(LockShown(name.c_str()), level > 4) << level;
    }
    Tap("5");
    EXPECT_EQ(Game().currentGameState, GameState::LOCKEDLEVELUNLOCK);
    EXPECT_EQ(UserPrefs::currentLevel, 5);
    Tap("btnOk");
    Frames(2);
    EXPECT_EQ(Game().currentGameState, GameState::LEVELSELECTIONMENU);
    EXPECT_EQ(UserPrefs::unlockLevelsArrays[0], 5);
    EXPECT_EQ(UserPrefs::totalCoins, 950);
    EXPECT_FALSE(Active("LockedLevelSkip"));
    EXPECT_FALSE(LockShown("5"));
    EXPECT_TRUE(Touchable("6"));
    Tap("5");
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
}

// The episode-unlocked popup over the level grid: its OK closes it and goes back to the grid.
TEST_F(OlderMenus, TheEpisodeUnlockedPopupGoesBackToWhereItOpened) {
    Open(kLevels);
    Game().ChangeState(GameState::EPISODEUNLOCK);
    Frames(2);
    ASSERT_TRUE(Active("LevelUnlockEpisode"));
    Tap("btnOK");
    Frames(2);
    EXPECT_EQ(Game().currentGameState, GameState::LEVELSELECTIONMENU);
    EXPECT_FALSE(Active("LevelUnlockEpisode"));
}

// Twelve is the last level: buying all of them hides the offer, a purchase popup left open
// afterwards buys nothing, and a save that claims level 13 starts level 12.
TEST_F(OlderMenus, NoLevelAboveTheTwelfthIsUnlockedOrStarted) {
    UserPrefs::unlockLevelsArrays = {11, 1, 1};
    UserPrefs::totalCoins = 1000;
    Open(kLevels);
    Tap("btnUnlockAllLevels");
    ASSERT_EQ(Game().currentGameState, GameState::UNLOCKALLLEVELS);
    Tap("btnOk");
    Frames(2);
    EXPECT_EQ(UserPrefs::unlockLevelsArrays[0], 12);
    EXPECT_EQ(UserPrefs::totalCoins, 501);
    EXPECT_FALSE(Active("btnUnlockAllLevels"));

    Game().ChangeState(GameState::LOCKEDLEVELUNLOCK);
    Frames(2);
    Tap("btnOk");
    EXPECT_EQ(UserPrefs::unlockLevelsArrays[0], 12);
    EXPECT_EQ(UserPrefs::totalCoins, 501);

    UserPrefs::unlockLevelsArrays[0] = 13;
    UserPrefs::currentEpisode = 1;
    MenuManager::Instance().SwitchPreviousMenu();
    Frames(2);
    ASSERT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    Tap("Episode1");
    EXPECT_EQ(UserPrefs::currentLevel, 12);
    EXPECT_EQ(Game().currentGameState, GameState::LEVELSELECTIONMENU);
}

// The carousel opens on the current episode and turns at a swipe of more than 100 pixels
// anywhere: to the right brings the previous episode round.
TEST_F(OlderMenus, TheCarouselStartsOnTheCurrentEpisodeAndTurnsAtASwipe) {
    UserPrefs::currentEpisode = 3;
    Open(kEpisodes);
    auto& carousel = *engine::FindWithTag("CarouselMenu")->Get<CarouselEventListener>();
    EXPECT_EQ(carousel.i, 1);
    EXPECT_NEAR(X("Episode3"), 0, 0.5f);
    Swipe({80, 0});
    EXPECT_EQ(carousel.i, 1);
    Swipe({150, 0});
    EXPECT_EQ(carousel.i, 2);
    Frames(200);
    EXPECT_NEAR(X("Episode2"), 0, 0.5f);
    EXPECT_EQ(UserPrefs::currentFontEpisode, 0);  // the older carousel leaves it alone
}

// The vertical selector: nothing above the first vehicle, a locked one shows its price and is
// not taken, and a swipe back down selects and moves.
TEST_F(OlderMenus, TheVehicleSelectorSlidesBySwipesAndShowsTheLockedPrice) {
    UserPrefs::currentVehicle = 1;
    Open(kVehicles);
    auto& selector = *engine::FindWithTag("vehicleMenuPanel")->Get<VehicleSelectionDragScript>();
    Frames(80);
    Swipe({0, -150});  // down: towards the top of the column, where nothing is
    EXPECT_EQ(UserPrefs::currentSelectedVehicle, 1);
    EXPECT_FALSE(Touchable("btnTop"));
    Swipe({0, 150});
    Frames(80);
    EXPECT_EQ(UserPrefs::currentSelectedVehicle, 2);
    EXPECT_EQ(UserPrefs::currentVehicle, 1);
    EXPECT_TRUE(selector.VehicleOverlay->ActiveSelf());
    EXPECT_EQ(selector.VehiclePrice->text, "1000");
    EXPECT_TRUE(Touchable("btnTop"));
    Swipe({0, -150});
    Frames(80);
    EXPECT_EQ(UserPrefs::currentSelectedVehicle, 1);
    EXPECT_FALSE(Touchable("btnTop"));
    EXPECT_NEAR(selector.panel->GetTransform().LocalPosition().y, 345, 0.5f);
    EXPECT_FALSE(selector.VehicleOverlay->ActiveSelf());

    EXPECT_FLOAT_EQ(VehicleSelectionDragScript::Fill(8), 0.5f);
    EXPECT_FLOAT_EQ(VehicleSelectionDragScript::Fill(0), 0);
    EXPECT_FLOAT_EQ(VehicleSelectionDragScript::Fill(16), 0);
}

// In the moment after a swipe from a locked vehicle onto an owned one, its lock still shows: a
// tap on its buy button then charges nothing.
TEST_F(OlderMenus, TheSelectorSellsNoOwnedVehicleWhileTheLockLingers) {
    UserPrefs::vehicleUnlockArray[1] = true;
    UserPrefs::currentVehicle = 2;
    UserPrefs::totalCoins = 5000;
    Open(kVehicles);
    Frames(80);
    Swipe({0, 150});
    Frames(80);
    ASSERT_EQ(UserPrefs::currentSelectedVehicle, 3);
    Swipe({0, -150});
    ASSERT_TRUE(Active("PurchaseVehicle"));
    Tap("PurchaseVehicle");
    EXPECT_EQ(UserPrefs::totalCoins, 5000);
    EXPECT_EQ(UserPrefs::currentSelectedVehicle, 2);
}

// The store hides what is owned, hands purchases to the hook without spending, and records a
// bought unlock only on its result.
TEST_F(OlderMenus, TheStoreHidesWhatIsOwnedAndBuysNothingByItself) {
    Open(kMain);
    UserPrefs::isAllEpisdoesUnlock = UserPrefs::isAllVehiclesUnlock = UserPrefs::isIgnoreAds = true;
    UserPrefs::totalCoins = 700;
    Tap("Shop");
    Frames(2);
    ASSERT_EQ(Game().currentGameState, GameState::STORE);
    EXPECT_FALSE(Active("btnUnlockAllEpisodes"));
    EXPECT_FALSE(Active("btnRemoveads"));
    EXPECT_FALSE(Active("btnUnlockEverything"));
    EXPECT_TRUE(Active("btnUnlockAllVehicle"));
    Tap("btnPackage1");
    EXPECT_EQ(UserPrefs::totalCoins, 700);

    UserPrefs::isAllVehiclesUnlock = false;
    auto& store = *engine::Find("btnPackage2")->Get<StoreMenuListener>();
    store.Unlock("com.quorvane.zel.nothing");
    EXPECT_FALSE(UserPrefs::isAllVehiclesUnlock);
    store.Unlock("com.quorvane.zel.unlockveh");
    EXPECT_TRUE(UserPrefs::isAllVehiclesUnlock);
    EXPECT_FALSE(Active("btnUnlockAllVehicle"));
    EXPECT_EQ(UserPrefs::totalCoins, 700);

    Tap("btnBack");
    Frames(2);
    EXPECT_EQ(Game().currentGameState, GameState::MAINMENU);
    EXPECT_FALSE(Active("StoreMenu"));
    EXPECT_TRUE(Active("MainMenu"));
}

// The settings from the main menu are the newer popup in a template of its own, which goes
// whole when the popup's back button closes it.
TEST_F(OlderMenus, TheSettingsOpenOverTheMainMenuAndGoWhole) {
    Open(kMain);
    Tap("settingsBtn");
    ASSERT_EQ(Game().currentGameState, GameState::LEVELSETTINGS);
    EXPECT_TRUE(Active("LevelSettingsPopup"));
    Tap("backBtn");
    Frames(2);
    EXPECT_EQ(Game().currentGameState, GameState::MAINMENU);
    EXPECT_EQ(engine::FindWithTag("LevelSettings"), nullptr);
    EXPECT_FALSE(Active("LevelSettingsPopup"));
}

// The third vehicle's popup buys it at its catalogue price, or with too few coins asks for a
// coin pack and stays open; once bought, it sells it no more.
TEST_F(OlderMenus, TheThirdVehiclesPopupBuysItOrAsksForCoins) {
    Open(kMain);
    const int price = BuyHummer::Price();
    ASSERT_GT(price, 0);
    Object& popup = engine::World::Get().CreateObject("BuyHummer");
    auto& buy = popup.Add<BuyHummer>();
    buy.panel = &popup;
    Object& yes = engine::World::Get().CreateObject("btnYes", &popup);
    UserPrefs::vehicleUnlockArray[2] = false;
    UserPrefs::totalCoins = price - 1;
    buy.OnClick(yes);
    EXPECT_TRUE(UserPrefs::isTryHummerPurchase);
    EXPECT_EQ(UserPrefs::totalCoins, price - 1);
    EXPECT_FALSE(UserPrefs::vehicleUnlockArray[2]);
    EXPECT_TRUE(popup.ActiveSelf());
    UserPrefs::totalCoins = price + 5;
    buy.OnClick(yes);
    EXPECT_EQ(UserPrefs::totalCoins, 5);
    EXPECT_TRUE(UserPrefs::vehicleUnlockArray[2]);
    EXPECT_FALSE(popup.ActiveSelf());
    // Opened again once bought, Yes closes it and charges nothing.
    popup.SetActive(true);
    UserPrefs::totalCoins = price;
    buy.OnClick(yes);
    EXPECT_EQ(UserPrefs::totalCoins, price);
    EXPECT_FALSE(popup.ActiveSelf());
}

// The share button opens its panel and stops taking taps; the next press anywhere closes it.
TEST_F(OlderMenus, TheSharePanelClosesAtTheNextPress) {
    Open(kMain);
    Tap("ShareBtn");
    EXPECT_TRUE(MainMenuListener::isSharePanelOpen);
    EXPECT_TRUE(Active("SocialPanel"));
    EXPECT_FALSE(Touchable("ShareBtn"));
    Swipe({0, 0});
    Frames(40);
    EXPECT_FALSE(MainMenuListener::isSharePanelOpen);
    EXPECT_TRUE(Touchable("ShareBtn"));
    EXPECT_FALSE(Active("SocialPanel"));
}

// The newer store, which a scene may place: a pack's result credits its coins and shows the new
// balance; the settings from the store lead back to the screen that opened it.
TEST_F(OlderMenus, TheNewerStoreCreditsABoughtPackAndItsSettingsReturnPastIt) {
    testing_support::Offscreen drawing(1024, 768);
    input.SetWindowSize(1024, 768, 1024, 768);
    ui.SetScreenSize({1024, 768});
    Open(kMain);
    engine::World::Get().CreateObject("Main Camera").Add<engine::Camera>();
    UserPrefs::totalCoins = 1500;
    Game().ChangeState(GameState::STORE);
    engine::Instantiate("SubMenusNew/StoreMenu");
    Frames(2);
    engine::DrawList2D overlay;
    ui.LayOut();
    ui.BuildDrawList(overlay);
    drawing.renderer.Draw(engine::World::Get(), &overlay);
    engine::SavePng(drawing.renderer.Capture(),
                    std::string(VELMONTRA_SHOT_DIR) + "/older-newer-store-1024x768.png");

    Tap("CoinsPackage5Btn");
    EXPECT_EQ(UserPrefs::totalCoins, 1500);
    auto& store = *engine::Find("CoinsPackage5Btn")->Get<StoreMenuListenerNew>();
    store.Unlock("com.quorvane.zel.unlockveh");
    EXPECT_EQ(UserPrefs::totalCoins, 1500);
    store.Unlock("com.quorvane.velmontra.68500coins");
    EXPECT_EQ(UserPrefs::totalCoins, 70000);
    EXPECT_EQ(engine::FindWithTag("lblStoreNew")->Get<engine::Label>()->text, "70,000");

    store.ShowSettingMenu();  // its button shares the main menu's name
    EXPECT_EQ(Game().currentGameState, GameState::LEVELSETTINGS);
    EXPECT_EQ(Game().previousGameState, GameState::MAINMENU);
}

// The older main menu at 4:3, 16:9 and 21:9: every button on screen, none over another and none
// in the banner's strip. The two halves of the bottom row keep the distance from their edges
// that they have at 4:3, so that a wide screen spreads them instead of bunching them in the
// middle.
class OlderMainMenuLayout : public OlderMenus,
                            public ::testing::WithParamInterface<layout_checks::PopupScreen> {};

TEST_P(OlderMainMenuLayout, ButtonsStandApartAndTheBottomRowKeepsToTheEdges) {
    const layout_checks::PopupScreen screen = GetParam();
    testing_support::Offscreen drawing(screen.width, screen.height);
    input.SetWindowSize(screen.width, screen.height, screen.width, screen.height);
    ui.SetScreenSize(engine::Vec2(screen.width, screen.height));
    Open(kMain);
    engine::World::Get().CreateObject("Main Camera").Add<engine::Camera>();
    Frames(2);
    ui.LayOut();
    std::vector<Object*> parts;
    for (const auto& control : ui.Tappables()) parts.push_back(control.object);
    EXPECT_GE(parts.size(), 8u);
    layout_checks::ExpectApartOnScreen(parts, screen.width, screen.height);

    constexpr float kEdgeGap = 52;  // canvas units between a row's end and its edge at 4:3
    const float unit = float(screen.height) / engine::kCanvasHeight;
    const engine::Vec4 share = engine::Widget::Of(*engine::Find("ShareBtn"))->PixelRect();
    const engine::Vec4 noAds = engine::Widget::Of(*engine::Find("NoAds"))->PixelRect();
    EXPECT_NEAR(share.x / unit, kEdgeGap, 1);
    EXPECT_NEAR((float(screen.width) - noAds.x - noAds.z) / unit, kEdgeGap, 1);
    layout_checks::Shoot(drawing.renderer, ui, "older-main-menu-" + screen.Size());
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, OlderMainMenuLayout,
                         ::testing::Values(layout_checks::PopupScreen{1024, 768},
                                           layout_checks::PopupScreen{1280, 720},
                                           layout_checks::PopupScreen{2520, 1080}),
                         layout_checks::PopupScreenName);

}  // namespace
