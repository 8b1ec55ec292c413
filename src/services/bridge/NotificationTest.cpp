/*
 * Draws the test buttons anew each frame and turns a tap into a send or a cancel. Taps are only
 * noted while the window is being built and are carried out after it is closed. A send sets
 * coolUntil in real time; SendsEnabled compares against it, and Stop clears it.
 */
#include "services/bridge/NotificationTest.h"

#include <string>

#include "engine/scene/Time.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/UiSystem.h"
#include "services/bridge/LocalNotifications.h"

namespace {

constexpr float kCanvasHeight = 720;  // canvas units, whatever the screen
constexpr const char* kTitle = "Title";
constexpr const char* kLargeIcon = "app_icon";
constexpr double kUntilStopped = 99999;  // seconds: a repeating send waits for "STOP"

}  // namespace

// The single sends cool down for exactly their delay, so the buttons come back about when the
// notification falls due.
const NotificationTest::Send NotificationTest::kSends[4] = {
    {"5 SECONDS", 5, 0, "Long message text", false, false, 5},
    {"5 SECONDS BIG ICON", 5, 0, "Long message text with big icon", true, false, 5},
    {"EVERY 5 SECONDS", 5, 5, "Long message text", false, false, kUntilStopped},
    {"10 SECONDS EXACT", 10, 0, "Long exact message text", false, true, 10},
};

bool NotificationTest::SendsEnabled() const {
    return engine::Time::RealNow() >= coolUntil;
}

void NotificationTest::Press(const Send& send) {
    // Checked here as well as when drawing, so a direct call during the wait does nothing.
    if (!SendsEnabled()) return;
    // The colour, sound, vibration and light of the re-engagement notifications.
    LocalNotifications::Style style{.largeIcon = send.largeIcon ? kLargeIcon : "",
                                    .exact = send.exact};
    const std::string text(send.text);
    // Both branches use kId, so a new send replaces a test notification that is still pending.
    if (send.repeatSeconds > 0)
        LocalNotifications::SendRepeatingNotification(kId, send.delaySeconds, send.repeatSeconds,
                                                      kTitle, text, style);
    else
        LocalNotifications::SendNotification(kId, send.delaySeconds, kTitle, text, style);
    // A 10 second send pressed at real second 12 blocks the buttons until 22, when they are
    // enabled again.
    coolUntil = engine::Time::RealNow() + send.coolDownSeconds;
}

void NotificationTest::Stop() {
    LocalNotifications::CancelNotification(kId);
    coolUntil = 0;
}

void NotificationTest::OnLateFrame() {
    if (!engine::Immediate::Exists()) return;
    const engine::Vec2 screen =
        engine::UiSystem::Exists() ? engine::UiSystem::Instance().ScreenSize() : engine::Vec2(0);
    // Keeps the screen's proportions in canvas units: 1920 by 1080 gives 720 * 1920 / 1080 = 1280.
    // Without a UI system the size is 0, and the test avoids dividing by it.
    const float width = screen.y > 0 ? kCanvasHeight * screen.x / screen.y : 0;
    const Send* pressed = nullptr;
    bool stop = false;
    if (engine::Immediate::Begin("NotificationTest", {0, 0}, {width, kCanvasHeight})) {
        const float row = engine::Immediate::RowHeight(kRows);
        const bool enabled = SendsEnabled();
        for (const Send& send : kSends)
            if (engine::Immediate::Button(send.label, {0, row}, enabled)) pressed = &send;
        stop = engine::Immediate::Button("STOP", {0, row});
    }
    // Stands outside the condition, so the window is ended whatever Begin returned.
    engine::Immediate::End();
    if (pressed) Press(*pressed);
    // Runs after the send, so if both were noted in one frame the cancel wins.
    if (stop) Stop();
}
