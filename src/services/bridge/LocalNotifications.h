#pragma once
/// The platform's local-notification plug-in: notifications sent after a delay (once or
/// repeating) and cancelled by id. Pending ones are kept by id in the data folder, so that they
/// outlast the run; one with the id of a pending one replaces it. A notification that falls due
/// while the game runs is shown at the top of the screen for a few seconds.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"

class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    struct Style {
        uint32_t rgba = 0xff4444ff;  // the background colour, R in the highest byte
        bool sound = true;
        bool vibrate = true;
        bool lights = true;
        std::string largeIcon{};  // a resource name; empty for none
        bool exact = false;       // delivered on time even while the device idles
    };
    struct Pending {
        int id = 0;
        int64_t due = 0;       // seconds of the clock
        int64_t interval = 0;  // seconds between repeats; 0 shows once
        std::string title{};
        std::string text{};
        Style style{};
    };

    static bool SendNotification(int id, int64_t delaySeconds, const std::string& title,
                                 const std::string& text, const Style& style);
    static bool SendRepeatingNotification(int id, int64_t delaySeconds, int64_t intervalSeconds,
                                          const std::string& title, const std::string& text,
                                          const Style& style);
    static bool CancelNotification(int id);

    /// The pending notifications, by id.
    static std::vector<Pending> PendingNotifications();
    /// Shows those that are due and returns them; repeating ones are due again an interval later.
    static std::vector<Pending> TakeDue();

    /// Seconds since the epoch; tests set their own clock.
    static void SetClock(std::function<int64_t()> clock);
    static int64_t Now();
};

/// Shows the notifications that fall due while the game runs. Content puts one on the
/// services' canvas, with the label it writes into.
class LocalNotificationBanner : public engine::Behaviour {
public:
    static constexpr float kCheckSeconds = 1;
    static constexpr float kShowSeconds = 4;

    // Set by content.
    engine::Object* panel = nullptr;  // shown while a notification is up
    engine::Label* title = nullptr;
    engine::Label* text = nullptr;

private:
    void OnStart() override;
    engine::Routine Watch();
    void Check();

    uint64_t hideCall = 0;
};
