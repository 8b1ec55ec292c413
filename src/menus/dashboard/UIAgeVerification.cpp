/*
 * Turns the date picker's answer into two saved flags, hasCheckedAge and isValidAge. The picker's
 * event switches the confirm button on and off while the menu is enabled; OnConfirm then works out
 * the age and picks one of three outcomes. OnMenuOpen reads the flags back, so an earlier refusal
 * shows again instead of the date entry.
 */
#include "menus/dashboard/UIAgeVerification.h"

#include "core/LinkSettings.h"
#include "core/UserPrefs.h"
#include "engine/platform/Links.h"
#include "menus/dashboard/MailLink.h"
#include "services/bridge/OpalineManager.h"

UIAgeVerification::UIAgeVerification()
    : PrivacyPolicy(LinkSettings::Get().privacy),
      TermsOfServices(LinkSettings::Get().terms),
      ContactEmail(LinkSettings::Get().supportMail) {}

// The difference in years counts one too many until this year's birthday has come. Born 29
// February 2008: on 28 February 2024 the birthday is still a day off, so 16 drops to 15; on 28
// February 2025 the day is cut to 28, so the age is already 17.
int UIAgeVerification::AgeOn(CalendarDate birth, CalendarDate today) {
    int age = today.year - birth.year;
    CalendarDate anniversary = birth;
    anniversary.year = today.year;
    anniversary.day = std::min(birth.day, CalendarDate::DaysInMonth(today.year, birth.month));
    if (today < anniversary) --age;
    return age;
}

void UIAgeVerification::OnEnable() {
    if (UIDatePicker* picker = m_datePicker.Get())
        listening = picker->m_pickerInputValid.Add([this](bool valid) {
            if (engine::Button* confirm = m_confirmButton.Get()) confirm->interactable = valid;
        });
}

// The listener captures this menu, so it must not stay on the picker while the menu is disabled.
void UIAgeVerification::OnDisable() {
    if (UIDatePicker* picker = m_datePicker.Get()) picker->m_pickerInputValid.Remove(listening);
}

void UIAgeVerification::OnStart() {
    UserPrefs::Load();
}

void UIAgeVerification::OnMenuOpen() {
    UIDashboardMenuBase::OnMenuOpen();
    if (UIDatePicker* picker = m_datePicker.Get()) picker->SetPlaceHolderDate();
    // No edit has been reported for this showing yet, so confirm waits for the picker's next
    // event.
    if (engine::Button* confirm = m_confirmButton.Get()) confirm->interactable = false;
    if (UserPrefs::hasCheckedAge && !UserPrefs::isValidAge) {
        if (engine::Object* refusal = m_ageVerificationFailedPopUp.Get()) refusal->SetActive(true);
        if (engine::Object* window = m_ageVerificationWindow.Get()) window->SetActive(false);
    }
}

void UIAgeVerification::OnConfirm() {
    UIDatePicker* picker = m_datePicker.Get();
    // Confirm is only usable with a valid date; without one there is nothing to decide.
    if (!picker || !picker->DateTime()) return;
    int age = AgeOn(*picker->DateTime(), CalendarDate::Today());
    if (age >= VAILD_AGE) {
        UserPrefs::hasCheckedAge = true;
        UserPrefs::isValidAge = true;
        OpalineManager::Instance().StartOpalineConsentProcess();
        Close();
    } else if (age <= kImplausibleAge) {
        // Neither flag changes here, so the player may try again. A birthday later in the current
        // year gives -1 and lands here too.
        if (engine::Object* invalid = m_invalidInputPopUp.Get()) invalid->SetActive(true);
    } else {
        if (engine::Object* refusal = m_ageVerificationFailedPopUp.Get()) refusal->SetActive(true);
        if (engine::Object* window = m_ageVerificationWindow.Get()) window->SetActive(false);
        UserPrefs::hasCheckedAge = true;
    }
    UserPrefs::Save();
}

void UIAgeVerification::CloseInvalidInputPopUp() {
    if (engine::Object* invalid = m_invalidInputPopUp.Get()) invalid->SetActive(false);
}

void UIAgeVerification::OpenPrivacyPolicy() {
    engine::Links::Open(PrivacyPolicy);
}

void UIAgeVerification::OpenTermsOfServices() {
    engine::Links::Open(TermsOfServices);
}

void UIAgeVerification::SendEmail() {
    engine::Links::Open(mail_link::To(ContactEmail, "Failed Age Verification"));
}
