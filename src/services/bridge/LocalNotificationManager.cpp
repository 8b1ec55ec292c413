/*
 * Turns the app's pause and resume events into a fixed batch of pending notifications: pause
 * schedules the whole table, resume cancels it. Both build the table first if needed, so they work
 * before OnStart has run. The ids are the array indexes 0 to 6, so scheduling twice replaces the
 * entries instead of doubling them, and cancelling finds the same ones.
 */
#include "services/bridge/LocalNotificationManager.h"

#include "engine/platform/AppEvents.h"
#include "services/bridge/LocalNotifications.h"

namespace {

constexpr const char* kTitle = "Velmontra";
constexpr uint32_t kRed = 0xff4444ff;  // red 255, green 68, blue 68, alpha 255
constexpr const char* kLargeIcon = "app_icon";

}  // namespace

bool Notification::ScheduleNotification() const {
    // Sound, vibration and lights are not named here and keep the defaults of Style, all on.
    LocalNotifications::Style style{.rgba = kRed, .largeIcon = kLargeIcon, .exact = false};
    return LocalNotifications::SendNotification(id, timeInSeconds, title, text, style);
}

bool Notification::CancelNotification() const {
    return LocalNotifications::CancelNotification(id);
}

void LocalNotificationManager::Build() {
    if (built) return;
    built = true;
    // Delays count from the moment of scheduling: a pause at clock second 1000000 makes id 0 due
    // at 1086400 and id 6 at 3419200.
    const std::pair<int64_t, const char*> table[kCount] = {
        {ONE_DAY, "It's freezing outside. Hurry and pick up the shivering people!"},
        {TWO_DAYS, "Come back and drive through the beautiful snowy terrain!"},
        {THREE_DAYS, "There is money to be made, pick up the people!"},
        {ONE_WEEK, "Help drive the people back to their families for the holidays!"},
        {TWO_WEEK, "Are you fearless enough to drive atop icy mountains?!"},
        {THREE_WEEK, "Haven't seen you in a while. Refresh those driving skills!"},
        {ONE_MONTH, "You haven't forgotten how to drive, have you?!"},
    };
    for (int i = 0; i < kCount; ++i)
        notifications[i] = {.timeInSeconds = table[i].first,
                            .id = i,
                            .title = kTitle,
                            .text = table[i].second,
                            .type = NotificationType::ONCE};
}

void LocalNotificationManager::OnStart() {
    Build();
}

void LocalNotificationManager::OnEnable() {
    // The handler holds a bare pointer to this object, so the subscription must end in OnDisable
    // before the object goes away.
    subscription =
        engine::AppEvents::Subscribe([this](engine::AppEvents::Kind kind, const std::string&) {
            if (kind == engine::AppEvents::Kind::Pause) ScheduleNotifications();
            if (kind == engine::AppEvents::Kind::Resume) CancelNotifications();
        });
}

void LocalNotificationManager::OnDisable() {
    engine::AppEvents::Unsubscribe(subscription);
}

void LocalNotificationManager::ScheduleNotifications() {
    Build();
    // The first failure ends the loop; entries scheduled before it stay pending.
    for (const Notification& n : notifications)
        if (!n.ScheduleNotification()) return;
}

void LocalNotificationManager::CancelNotifications() {
    Build();
    // Cancelling an id that is not pending counts as success, so only a failed write stops the
    // loop early.
    for (const Notification& n : notifications)
        if (!n.CancelNotification()) return;
}
