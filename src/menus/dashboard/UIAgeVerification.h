#pragma once
/// The age gate: until a player has once entered a birth date that makes them 16 or older, the
/// dashboard opens this menu instead of any other. A pass starts the consent flow and closes the
/// gate; an age from 6 to 15 is refused for good (the refusal panel is all the gate shows from
/// then on); an age of 5 or less is not believed, and the player is asked again.
///
/// Fields content sets: m_datePicker, m_ageVerificationWindow, m_ageVerificationFailedPopUp,
/// m_invalidInputPopUp, m_confirmButton; PrivacyPolicy, TermsOfServices and ContactEmail start
/// with the publisher's values.

#include <string>

#include "engine/ui/Button.h"
#include "menus/dashboard/UIDashboardMenuBase.h"
#include "menus/dashboard/UIDatePicker.h"

class UIAgeVerification : public UIDashboardMenuBase {
public:
    static constexpr int VAILD_AGE = 16;
    /// At this age or below a birth date is taken for a slip, not an answer.
    static constexpr int kImplausibleAge = 5;

    engine::Ref<UIDatePicker> m_datePicker;
    engine::Ref<engine::Object> m_ageVerificationWindow;
    engine::Ref<engine::Object> m_ageVerificationFailedPopUp;
    engine::Ref<engine::Object> m_invalidInputPopUp;
    engine::Ref<engine::Button> m_confirmButton;
    std::string PrivacyPolicy;
    std::string TermsOfServices;
    std::string ContactEmail;

    UIAgeVerification();

    bool MenuCanBeClosedByBackButton() const override { return true; }

    void OnConfirm();
    void CloseInvalidInputPopUp();
    void OpenPrivacyPolicy();
    void OpenTermsOfServices();
    void SendEmail();

    /// Whole years from the birth date to `today`; a 29 February birthday falls on 28 February
    /// in a year without one.
    static int AgeOn(CalendarDate birth, CalendarDate today);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnMenuOpen() override;

private:
    engine::Event<bool>::Id listening = 0;
};
