#pragma once
/// The dashboard's options: sound on or off, the steering mode (touch buttons, steering wheel or
/// tilt), mail to support and the publisher's terms and privacy pages. Every showing reads the
/// saved settings again, and every change is saved at once.
///
/// Fields content sets: m_soundToggle, m_touchToggle, m_steerToggle, m_tiltToggle;
/// ContactEmail starts with the publisher's support address.

#include <string>

#include "engine/ui/Toggle.h"
#include "menus/dashboard/UIBase.h"

class UIOptions : public UIBase {
public:
    // The values of UserPrefs::accelerometerFactor.
    static constexpr int kSteeringWheel = 0;
    static constexpr int kTilt = 1;
    static constexpr int kTouchButtons = 2;

    engine::Ref<engine::Toggle> m_soundToggle, m_touchToggle, m_steerToggle, m_tiltToggle;
    std::string ContactEmail;

    UIOptions();

    bool MenuCanBeClosedByBackButton() const override { return true; }

    void OnMenuOpen() override;
    void OnSoundToggled();
    void OnTouchToggle();
    void OnSteerToggle();
    void OnTiltToggle();
    void OnContact();
    void OnTermsOfService();
    void OnPrivacyPolicy();
    void OnBack() { Close(); }

    /// The mail to support as the platform's mail sender gets it.
    static std::string SupportMailBody();

private:
    /// Chooses a steering mode when its toggle has just been turned on.
    void ChooseMode(const engine::Ref<engine::Toggle>& toggle, int mode);
};
