#pragma once
/// The two popups that choose the steering control mode: `LevelSettingsListener` in the settings
/// popup, and `LevelSettingsListenerpopup`, the first-time control popup that the episode menu
/// opens before the first level start and that starts the level once a mode is chosen. Both find
/// their buttons by tag each time they are shown and mark the mode in use.
///
/// Content puts one listener on the popup's root and sends it every click of the popup's buttons.
/// State: btnControl1, btnControl2, btnControl3, btnMusic, btnSound (found by tag).

#include "core/GameManager.h"
#include "engine/scene/Behaviour.h"

/// What both control popups do; each keeps what differs.
class ControlModeChoice : public engine::Behaviour {
public:
    /// The engine store's key that holds settingsPopupVal once the player confirmed a mode.
    static constexpr const char* kFirstTimeKey = "isFirstTime";
    // accelerometerFactor of each mode.
    static constexpr int kButtons = 2;
    static constexpr int kWheel = 0;
    static constexpr int kTilt = 1;

    engine::Ref<engine::Object> btnControl1, btnControl2, btnControl3, btnMusic, btnSound;

    /// Marks `control` (an accelerometerFactor) as chosen and saves; any other value only saves.
    void SetVeichleControls(int control);
    void SetMusic();
    virtual void SetSound() = 0;
    virtual void OnClick(engine::Object& clicked) = 0;

    /// The player has confirmed a control mode: the episode menu starts levels at once.
    static void RememberChoice();
    static bool ChoiceRemembered();

protected:
    void OnEnable() override;
    /// The sprite of "btnControl1" while it is not chosen.
    virtual const char* ButtonsSprite() const = 0;
    /// The control mode of a control button's name, or -1.
    static int ControlOf(const engine::Object& button);
};

class LevelSettingsListener : public ControlModeChoice {
public:
    void SetSound() override;
    void OnClick(engine::Object& clicked) override;
    /// Closes the settings and the shop and returns to the main menu.
    void Close();

protected:
    const char* ButtonsSprite() const override { return "touch"; }
};

class LevelSettingsListenerpopup : public ControlModeChoice {
public:
    void SetSound() override;
    void OnClick(engine::Object& clicked) override;
    /// Removes the popup and returns to the state of the screen under it.
    void Close();

protected:
    void OnEnable() override;
    /// Goes with the episode menu it stands over, when the back key leaves that menu.
    void OnFrame() override;
    const char* ButtonsSprite() const override { return "left-right-control"; }

private:
    engine::Ref<engine::Object> openedOver;
    bool watching = false;  // it opened over an episode menu
    // The popup opens over a screen without a state of its own, so the state before it is the
    // screen's, not the one that led there.
    GameManager::GameState openedIn = GameManager::GameState::EPISODEMENU;
};
