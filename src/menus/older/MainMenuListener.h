#pragma once
/// The older main menu and its top bar (tagged "MainMenu" and "TopBar"): one listener per button,
/// dispatching taps on the button's name; the top bar's back, next and shop buttons too. The
/// localiser keeps the coin label and the top bar's state; LevelRewardMenu is the exit popup.
///
/// Content sets on MainMenuLocalize: SocialBtn, socialPanel, btnBack, socialLayer, TotalCoinsLbl.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class MainMenuListener : public engine::Behaviour {
public:
    static constexpr const char* kRemoveAds = "com.quorvane.zel.removeads";
    /// Whether the share panel is open, and whether the sign-in button is already switched off.
    static inline bool isSharePanelOpen = false;
    static inline bool isDisable = false;

    engine::Ref<engine::Object> btnLeaderboard, btnAchievemnt, btnGooglePlay;

    void OnClick(engine::Object& clicked);
    void ShowFacebook();
    void ShowTwitter();
    void ShowGooglePlus() {}
    void ShowSettingMenu();
    void ShowShopMenu();
    void MoreGames();
    void DisableSignInButton();

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowSignIn(bool signedIn);
};

class MainMenuLocalize : public engine::Behaviour {
public:
    /// The share button's icon while its panel is open, and while it is closed.
    static constexpr const char* kSharePressed = "share-p";
    static constexpr const char* kShareUp = "share-up";

    engine::Ref<engine::Object> SocialBtn, socialPanel, btnBack, socialLayer;
    engine::Ref<engine::Label> TotalCoinsLbl;

    void setCoinsText();
    void setState();
    void setStateForSubMenu();
    void socialBtnAction(bool isPressed);

private:
    void OnStart() override;
    void OnFrame() override { setCoinsText(); }
};

class LevelRewardMenu : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};
