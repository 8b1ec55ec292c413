/*
 * Turns taps on the older menus' buttons into menu changes, purchases, links and the sliding share
 * panel. A listener does different work depending on names: its own object's in OnStart and
 * OnFrame, the tapped object's in OnClick. The share-panel and sign-in flags are static, so all
 * listeners share them and they outlast a single menu. Listeners reach MainMenuLocalize by tag,
 * "MainMenu" for the share panel and "TopBar" for the back button, and it does the showing and
 * hiding.
 */
#include "menus/older/MainMenuListener.h"

#include <algorithm>
#include <random>

#include "core/GameManager.h"
#include "core/LinkSettings.h"
#include "core/MenuManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/input/Input.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "engine/ui/Sprite.h"
#include "menus/CoinText.h"
#include "menus/SocialPages.h"
#include "menus/older/OlderRules.h"

namespace {

using GameState = GameManager::GameState;

void Click() {
    if (UserPrefs::isSound) SoundManager::PlayClick();
}

void SetTouchable(engine::Object& o, bool on) {
    if (auto* control = o.Get<engine::Control>()) control->interactable = on;
}

// Looked up at each use because the main menu and the top bar may not both be on screen. Callers
// have to test for null.
MainMenuLocalize* Localizer(std::string_view tag) {
    engine::Object* o = engine::FindWithTag(tag);
    return o ? o->Get<MainMenuLocalize>() : nullptr;
}

}  // namespace

// The three buttons are looked up whatever this object's name is, because any listener may be the
// one that calls ShowSignIn from OnFrame.
void MainMenuListener::OnStart() {
    btnLeaderboard = engine::FindWithTag("Leaderboard");
    btnAchievemnt = engine::FindWithTag("Achievement");
    btnGooglePlay = engine::Find("btnGooglePlay");
    const std::string& name = GetObject().Name();
    if (name == "lblMoreGameIndex") {
        // Static, so it is seeded once per run and later labels continue the same sequence. The
        // number drawn is from 1 to 5, both included.
        static std::mt19937 draw{std::random_device{}()};
        if (auto* label = GetObject().Get<engine::Label>())
            label->text = std::to_string(std::uniform_int_distribution(1, 5)(draw));
    } else if (name == "btnPlay") {
        engine::log::Info("-------------  : {}", UserPrefs::isGoogleSignedIn);
        ShowSignIn(UserPrefs::isGoogleSignedIn);
    } else if (name == "btnRestore" && UserPrefs::isAmazonBuild) {
        GetObject().SetActive(false);
    }
}

// The sign-in button and the two buttons that need a signed-in player are never shown together by
// this call.
void MainMenuListener::ShowSignIn(bool signedIn) {
    if (btnAchievemnt) btnAchievemnt->SetActive(signedIn);
    if (btnLeaderboard) btnLeaderboard->SetActive(signedIn);
    if (btnGooglePlay) btnGooglePlay->SetActive(!signedIn);
}

void MainMenuListener::OnFrame() {
    // A tap anywhere closes the open panel. The name test leaves this to the share button's
    // listener, though every listener runs this method.
    if (GetObject().Name() == "ShareBtn" && isSharePanelOpen && engine::Input::TappedThisFrame()) {
        isSharePanelOpen = false;
        // OnClick switched the button off when the panel opened. Without this line it could not be
        // tapped again.
        SetTouchable(GetObject(), true);
        if (MainMenuLocalize* menu = Localizer("MainMenu")) menu->socialBtnAction(false);
    }
    // The first listener to see the sign-in updates the buttons and sets the shared flag, so the
    // others skip it. Nothing here clears the flag. On a menu built later, the play button's
    // OnStart sets the buttons instead.
    if (!UserPrefs::isAmazonBuild && UserPrefs::isGoogleSignedIn && !isDisable) {
        isDisable = true;
        DisableSignInButton();
    }
}

void MainMenuListener::DisableSignInButton() {
    ShowSignIn(true);
}

void MainMenuListener::OnClick(engine::Object& clicked) {
    Click();
    GameManager& game = GameManager::Instance();
    const std::string& name = clicked.Name();
    if (name == "btnPlay") {
        MenuManager::Instance().SwitchNextMenu();
    } else if (name == "backBtn") {
        engine::Object* settings = engine::FindWithTag("LevelSettings");
        engine::Object* shop = engine::FindWithTag("LevelShop");
        // With neither popup open, back means the previous menu. Otherwise it closes the popups
        // and stays on the menu beneath.
        if (!settings && !shop) {
            game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND);
            MenuManager::Instance().SwitchPreviousMenu();
            return;
        }
        older::CloseTagged("LevelSettings");
        older::CloseTagged("LevelShop");
        // Reads the game state afresh, so the back button is hidden again if the state is
        // MAINMENU.
        if (MainMenuLocalize* bar = Localizer("TopBar")) bar->setState();
    } else if (name == "nextBtn") {
        MenuManager::Instance().SwitchNextMenu();
        Click();
    } else if (name == "btnMoreGames") {
        MoreGames();
    } else if (name == "btnGooglePlay") {
        game.GoogleSignIn();
    } else if (name == "btnRestore") {
        game.Restore();
    } else if (name == "NoAds") {
        game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND);
        game.PurchasePackage(kRemoveAds);
    } else if (name == "Shop" || name == "ShopFromCarSelect") {
        ShowShopMenu();
        Click();
    } else if (name == "settingsBtn") {
        ShowSettingMenu();
        Click();
    } else if (name == "ShareBtn") {
        isSharePanelOpen = !isSharePanelOpen;
        // Closing is left to OnFrame, so the button is switched off while the panel is open.
        if (isSharePanelOpen) SetTouchable(clicked, false);
        if (MainMenuLocalize* menu = Localizer("MainMenu")) menu->socialBtnAction(isSharePanelOpen);
    } else if (name == "btnFacebook") {
        ShowFacebook();
    } else if (name == "btnTwitter") {
        ShowTwitter();
    }
}

void MainMenuListener::ShowFacebook() {
    social_pages::FollowSocialPage();
}

void MainMenuListener::ShowTwitter() {
    social_pages::FollowMicroblog();
    engine::log::Info("btnTweet Clicked");
}

void MainMenuListener::ShowSettingMenu() {
    older::SwitchWithClick(GameState::LEVELSETTINGS);
}

void MainMenuListener::ShowShopMenu() {
    older::SwitchWithClick(GameState::STORE);
}

void MainMenuListener::MoreGames() {
    engine::Links::Open(UserPrefs::isAmazonBuild ? LinkSettings::Get().rateUsSecondStore
                                                 : LinkSettings::Get().studioPage);
}

void MainMenuLocalize::OnStart() {
    setCoinsText();
    setState();  // the back button only away from the main menu
}

// OnFrame calls this every frame, so the label follows totalCoins without whoever changes the
// balance having to report it.
void MainMenuLocalize::setCoinsText() {
    if (TotalCoinsLbl) TotalCoinsLbl->text = menus::GroupedCoins(UserPrefs::totalCoins);
}

void MainMenuLocalize::setState() {
    const bool main = GameManager::Instance().currentGameState == GameState::MAINMENU;
    if (socialLayer) socialLayer->SetActive(main);
    if (btnBack) btnBack->SetActive(!main);
}

// Forces the look of a submenu without asking the game state. It lasts until the next setState.
void MainMenuLocalize::setStateForSubMenu() {
    if (socialLayer) socialLayer->SetActive(false);
    if (btnBack) btnBack->SetActive(true);
}

void MainMenuLocalize::socialBtnAction(bool isPressed) {
    if (!socialPanel) return;
    // The panel of social buttons slides up out of the share button, and back down into it.
    constexpr float kTravel = 96;  // one button and a gap
    engine::Object& panel = *socialPanel;
    // The panel must be active before it moves, or the slide up would not be seen. On the way down
    // it is hidden when the move ends.
    if (isPressed) panel.SetActive(true);
    engine::Vec3 at = panel.GetTransform().LocalPosition();
    // The target is a fixed local height, 96 or 0, not an offset from where the panel is now. A
    // move that starts halfway therefore still aims at the right place.
    engine::TweenOptions move{.position = engine::Vec3(at.x, isPressed ? kTravel : 0, at.z),
                              .time = 0.4f,
                              .ease = engine::Ease::InOutCubic,
                              .local = true};
    // The panel may be destroyed during the 0.4 seconds, for instance with its menu. The callback
    // therefore holds a Ref and tests it, not a plain reference.
    if (!isPressed)
        move.onComplete = [to = engine::Ref<engine::Object>(&panel)] {
            if (to) to->SetActive(false);
        };
    engine::Tween::MoveTo(panel, std::move(move));
    if (SocialBtn)
        if (engine::Object* icon = SocialBtn->FindInChildren("Icon"))
            if (auto* sprite = icon->Get<engine::Sprite>())
                sprite->sprite = isPressed ? kSharePressed : kShareUp;
}

void LevelRewardMenu::OnClick(engine::Object& clicked) {
    if (clicked.Name() != "btnOk") return;
    older::DestroyScreen("RewardMenu");
    engine::World::Get().Quit();
}
