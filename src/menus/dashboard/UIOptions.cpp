/*
 * Carries settings between the toggles and the saved preferences, and opens the support and legal
 * links. Opening the menu fills the toggles from the preferences; a changed toggle is written back
 * and saved in its own handler. The three steering handlers share ChooseMode, each passing its own
 * toggle and mode number.
 */
#include "menus/dashboard/UIOptions.h"

#include "core/GameManager.h"
#include "core/LinkSettings.h"
#include "core/MusicPlayer.h"
#include "core/UserPrefs.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiSystem.h"
#include "menus/dashboard/MailLink.h"
#include "services/bridge/OpalineManager.h"

namespace {

void Set(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (engine::Toggle* t = toggle.Get()) t->SetIsOn(on, false);
}

}  // namespace

// The support address is taken once, at construction, while the terms and privacy links are read
// at each press.
UIOptions::UIOptions() : ContactEmail(LinkSettings::Get().supportMail) {}

// One number drives three toggles, so at most one comes on: 2 turns on touch and turns off the
// other two.
void UIOptions::OnMenuOpen() {
    UIBase::OnMenuOpen();
    UserPrefs::Load();
    Set(m_soundToggle, UserPrefs::isSound);
    Set(m_touchToggle, UserPrefs::accelerometerFactor == kTouchButtons);
    Set(m_steerToggle, UserPrefs::accelerometerFactor == kSteeringWheel);
    Set(m_tiltToggle, UserPrefs::accelerometerFactor == kTilt);
}

void UIOptions::OnSoundToggled() {
    engine::Toggle* sound = m_soundToggle.Get();
    if (!sound) return;
    UserPrefs::isSound = sound->isOn;
    // The preference is updated first because the state passed here is chosen from it.
    GameManager::Instance().ChangeState(UserPrefs::isSound ? GameManager::SoundState::UNMUTESOUND
                                                           : GameManager::SoundState::MUTESOUND);
    BackgroundSoundManager::Instance().playOrStopMusic();
    UserPrefs::Save();
}

void UIOptions::ChooseMode(const engine::Ref<engine::Toggle>& toggle, int mode) {
    const engine::Toggle* t = toggle.Get();
    // A toggle that is off changes nothing. Going from tilt to touch, a call for the tilt toggle
    // is ignored and the one for touch stores 2, in whichever order they come.
    if (!t || !t->isOn) return;
    UserPrefs::accelerometerFactor = mode;
    UserPrefs::Save();
}

void UIOptions::OnTouchToggle() {
    ChooseMode(m_touchToggle, kTouchButtons);
}

void UIOptions::OnSteerToggle() {
    ChooseMode(m_steerToggle, kSteeringWheel);
}

void UIOptions::OnTiltToggle() {
    ChooseMode(m_tiltToggle, kTilt);
}

std::string UIOptions::SupportMailBody() {
    constexpr const char* kLine = "\n";
    // This word stays in the mail when there is no UI system to ask. Otherwise the size is written
    // in whole units, with fractions dropped: 1080.5 by 1920 becomes "1080x1920".
    std::string size = "unknown";
    if (engine::UiSystem::Exists()) {
        engine::Vec2 screen = engine::UiSystem::Instance().ScreenSize();
        size = std::to_string(static_cast<int>(screen.x)) + "x" +
               std::to_string(static_cast<int>(screen.y));
    }
    return std::string("Reason for contacting support: ") + kLine +
           "AppID: " + engine::DeviceInfo::AppIdentifier() + kLine +
           "Device: " + engine::DeviceInfo::DeviceModel() + " size: " + size + kLine +
           "App Version: " + engine::DeviceInfo::AppVersion() + kLine;
}

// The link gets an address and a subject; the device details go only to the mail sender.
void UIOptions::OnContact() {
    engine::Links::Open(mail_link::To(ContactEmail, "Larkspire Contact"));
    OpalineAndroid::SendMail(ContactEmail, "Velmontra Support", SupportMailBody());
}

void UIOptions::OnTermsOfService() {
    engine::Links::Open(LinkSettings::Get().terms);
}

void UIOptions::OnPrivacyPolicy() {
    engine::Links::Open(LinkSettings::Get().privacy);
}
