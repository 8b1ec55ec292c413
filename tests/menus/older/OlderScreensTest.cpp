// The older screens that no flow opens, from their real templates over the menu scene.

#include <set>
#include <string>

#include "content/screens/OlderMenus.h"
#include "content/screens/OlderScreens.h"
#include "core/VehicleDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "menus/episodes/MenuSceneFixture.h"
#include "menus/garage/VehicleSelectionMenuListenerNew.h"
#include "menus/older/OldPauseMenu.h"
#include "menus/older/VehicleCarousel.h"

namespace {

class OlderScreens : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        using engine::World;
        testing_support::StartGame(MenuManager::kOlderMenus);
        content::RegisterOlderMenus();
        content::RegisterOlderScreens();
        content::RegisterSettingsScreens();
        testing_support::RegisterTaggedTemplate("Menus/Loading");
        World::RegisterScene(Constants::SCENE_MENU, [](World&) {});
        World::Get().LoadScene(Constants::SCENE_MENU);
        Frames(1);
        MenuManager::Instance().MenusArray = {"Menus/MainMenu", "Menus/VehicleSelectionMenu",
                                              "Menus/EpisodeMenu", "Menus/LevelSelectionMenu",
                                              "Menus/Loading"};
        Game().ChangeState(GameState::MAINMENU);
    }

    void Open(std::string_view name) {
        ASSERT_NE(engine::Instantiate(content::UnopenedScreenPath(name)), nullptr) << name;
        Frames(2);
    }

    static VehicleCarouselEventListenerNew& Carousel() {
        return *engine::FindWithTag("CarouselMenu")->Get<VehicleCarouselEventListenerNew>();
    }
    static std::string Text(std::string_view name) {
        return engine::Find(name)->Get<engine::Label>()->text;
    }
    /// A swipe that starts on the middle of the card in front.
    void Swipe(float dx, const char* front) {
        ui.LayOut();
        const engine::Vec2 from = engine::Widget::Of(*engine::Find(front))->PixelCenter();
        input.InjectTouch(0, engine::Input::Action::Down, from);
        Frames(1);
        input.InjectTouch(0, engine::Input::Action::Up, from + engine::Vec2(dx, 0));
        Frames(70);
    }
};

// Every screen opens at a phone's and a tablet's shape with each of its buttons on screen and
// uncovered, and its texts in both languages.
TEST_F(OlderScreens, EachScreenOpensWithEveryButtonTappable) {
    for (const char* language : {"English", "French"}) {
        engine::Localization::SetLanguage(language);
        for (engine::Vec2 size : {engine::Vec2(1280, 720), engine::Vec2(1024, 768)}) {
            input.SetWindowSize(int(size.x), int(size.y), int(size.x), int(size.y));
            ui.SetScreenSize(size);
            for (const content::UnopenedScreen& screen : content::kUnopenedScreens) {
                engine::Object* root = engine::Instantiate(screen.path);
                ASSERT_NE(root, nullptr) << screen.path;
                Frames(70);  // the cards come to rest
                std::set<std::string> tappable;
                for (const engine::TappableControl& c : ui.Tappables()) tappable.insert(c.name);
                std::vector<engine::Button*> buttons;
                root->GetAllInChildren(buttons, false);
                EXPECT_FALSE(buttons.empty()) << screen.path;
                for (engine::Button* b : buttons) {
                    if (!b->interactable) continue;
                    EXPECT_TRUE(tappable.contains(b->GetObject().Name()))
                        << screen.path << " " << b->GetObject().Name() << " at " << size.x << "x"
                        << size.y << " in " << language;
                }
                engine::Destroy(*root);
                Frames(1);
            }
        }
    }
}

// The carousel opens on the current vehicle, turns at a swipe across the front card without
// choosing it, and keeps the rotation code; a
// locked vehicle in front asks to be bought in its popup, which names what is missing.
TEST_F(OlderScreens, TheVehicleCarouselTurnsAndOffersALockedVehicle) {
    UserPrefs::currentVehicle = 2;
    UserPrefs::vehicleUnlockArray = {true, true, false, false};
    UserPrefs::totalCoins = 1600;
    Open("VehicleCarousel");
    EXPECT_EQ(Carousel().i, 2);
    EXPECT_EQ(UserPrefs::currentFontVehicle, 2);
    EXPECT_EQ(Text("Balance"), "1,600");
    Swipe(-150, "VehicleCard2");  // to the left: the third vehicle comes round
    EXPECT_EQ(Game().currentGameState, GameState::MAINMENU);  // the card under it is not chosen
    EXPECT_EQ(Carousel().i, 1);
    EXPECT_EQ(UserPrefs::currentFontVehicle, 1);
    Tap("VehicleCard3");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLEUNLOCK);
    ASSERT_NE(engine::FindWithTag("UnlockVehicleMenu"), nullptr);
    auto& labels = *engine::FindWithTag("UnlockVehicleMenu")->Get<UnlockVehicleMenuLocalize>();
    EXPECT_EQ(labels.lblTitle->text, "Tank");
    EXPECT_EQ(labels.lblRequiredCoins->text, "14,000 coins");
    EXPECT_EQ(labels.lblEnoughCoinsText->text, "You need 12,400 more coins");
    EXPECT_EQ(engine::FindWithTag("SpriteProperties")->Get<engine::Sprite>()->sprite,
              UnlockVehicleMenuLocalize::kProperties3);
    // Too few coins: to the store, and the popup goes.
    Tap("btnUnlock");
    EXPECT_EQ(Game().currentGameState, GameState::STORE);
    EXPECT_FALSE(UserPrefs::vehicleUnlockArray[2]);
    EXPECT_EQ(engine::FindWithTag("UnlockVehicleMenu"), nullptr);
}

// Buying the last locked vehicle through the popup opens it, unlocks the lot of them and not the
// episodes, and returns to the state the popup was opened from.
TEST_F(OlderScreens, BuyingTheLastLockedVehicleSetsTheVehiclesFlag) {
    UserPrefs::vehicleUnlockArray = {true, true, false, true};
    UserPrefs::totalCoins = 14000;
    UserPrefs::currentVehicle = 3;
    Open("VehicleCarousel");
    Tap("VehicleCard3");
    ASSERT_EQ(Game().currentGameState, GameState::VEHICLEUNLOCK);
    Tap("btnUnlock");
    EXPECT_EQ(Game().currentGameState, GameState::MAINMENU);
    EXPECT_TRUE(UserPrefs::vehicleUnlockArray[2]);
    EXPECT_TRUE(UserPrefs::isAllVehiclesUnlock);
    EXPECT_FALSE(UserPrefs::isAllEpisdoesUnlock);
    EXPECT_EQ(UserPrefs::totalCoins, 0);
    EXPECT_FALSE(Carousel().vehicle3LockedSprite->ActiveSelf());
    // Bought once: a second result for it charges nothing.
    UserPrefs::totalCoins = 14000;
    Carousel().UnlockVehicle(3);
    EXPECT_EQ(UserPrefs::totalCoins, 14000);
    // Open now, the card in front is chosen.
    Tap("VehicleCard3");
    EXPECT_EQ(UserPrefs::currentVehicle, 3);
}

// The garage's price question reads the vehicle's unlock price; No closes it whole.
TEST_F(OlderScreens, ThePriceQuestionNamesTheUnlockPriceAndNoClosesIt) {
    VehicleSelectionMenuListenerNew::selectedVehicleIndex = 1;
    Open("UnlockTaxi");
    EXPECT_EQ(Text("Question"), "Unlock this Taxi for $ 20 ?");
    Tap("YesBtn");
    EXPECT_NE(engine::FindWithTag("LevelThankyou"), nullptr);
    Tap("Nobtn");
    Frames(1);
    EXPECT_EQ(engine::FindWithTag("LevelThankyou"), nullptr);
}

// The older popups' buttons from their templates: the thank-you popup closes itself, and the
// exit popup's cancel goes back to the state before, taking the popup with it.
TEST_F(OlderScreens, TheOldPopupsCloseThemselves) {
    Open("OldThankyou");
    Tap("btnLevelThankyouOk");
    Frames(1);
    EXPECT_EQ(engine::FindWithTag("btnLevelThankyouOk"), nullptr);

    Game().ChangeState(GameState::GAMEPLAY);
    Open("OldExit");
    Tap("btnLevelEndCancel");
    Frames(1);
    EXPECT_EQ(Game().currentGameState, GameState::MAINMENU);
    EXPECT_EQ(engine::FindWithTag("LevelEnd"), nullptr);
}

}  // namespace

namespace {

// The older pause menu holds the level still, lights the chosen mode and leaves the others
// tappable, shows what the next vehicle still costs, and Continue goes back and lets time run.
TEST_F(OlderScreens, TheOldPauseMenuSwitchesModesAndContinues) {
    VehicleClass::Vehicle* second = VehicleDatabase::Instance()->GetVehicleFromIndex(1);
    ASSERT_NE(second, nullptr);
    UserPrefs::vehicleUnlockArray = {true, false, false, false};
    UserPrefs::totalCoins = second->price + 1000;
    UserPrefs::accelerometerFactor = 2;
    Game().ChangeState(GameState::GAMEPLAY);
    const GameState before = Game().previousGameState;
    Open("OldPause");
    auto& status = *engine::FindWithTag("levelPause")->Get<PauseMenuStatus>();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(status.coinsRequiredLbl->text, "0");
    EXPECT_EQ(status.vehicleSprite->sprite, "02");
    Tap("btnTilt");
    EXPECT_EQ(UserPrefs::accelerometerFactor, 1);
    EXPECT_FALSE(status.tiltBtn->Get<engine::Control>()->interactable);
    EXPECT_TRUE(status.buttonsBtn->Get<engine::Control>()->interactable);
    EXPECT_TRUE(status.steerBtn->Get<engine::Control>()->interactable);
    EXPECT_EQ(status.tiltBtn->Child("Tile")->Get<engine::Sprite>()->sprite, "tilt-active");
    Tap("btnContinue");
    Frames(1);
    EXPECT_EQ(Game().currentGameState, before);
    EXPECT_EQ(engine::FindWithTag("levelPause"), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

// With every vehicle open the teaser shows one of the first two and hides what it would cost.
TEST_F(OlderScreens, TheOldPauseMenuHidesThePriceWhenEverythingIsOpen) {
    UserPrefs::vehicleUnlockArray.fill(true);
    Open("OldPause");
    auto& status = *engine::FindWithTag("levelPause")->Get<PauseMenuStatus>();
    EXPECT_TRUE(status.vehicleSprite->sprite == "03" || status.vehicleSprite->sprite == "02");
    EXPECT_FALSE(status.coinsRequiredLbl->Enabled());
    EXPECT_FALSE(status.lockSprite->Enabled());
}

}  // namespace
