#pragma once
/// Invites the player back: when the app goes to the background it schedules seven local
/// notifications over the next four weeks, and when it comes back it cancels them, so that a
/// player who plays daily never sees one.

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

enum class NotificationType { ONCE = 0, REPEATING = 1 };

/// One scheduled message.
struct Notification {
    int64_t timeInSeconds = 0;  // from scheduling to showing
    int id = 0;
    std::string title{};
    std::string text{};
    NotificationType type = NotificationType::ONCE;

    bool ScheduleNotification() const;
    bool CancelNotification() const;
};

class LocalNotificationManager : public engine::Behaviour {
public:
    static constexpr int64_t ONE_DAY = 86400;
    static constexpr int64_t TWO_DAYS = 172800;
    static constexpr int64_t THREE_DAYS = 259200;
    static constexpr int64_t ONE_WEEK = 604800;
    static constexpr int64_t TWO_WEEK = 1209600;
    static constexpr int64_t THREE_WEEK = 1814400;
    static constexpr int64_t ONE_MONTH = 2419200;  // 28 days
    static constexpr int kCount = 7;

    void ScheduleNotifications();
    void CancelNotifications();

    std::array<Notification, kCount> notifications{};

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Builds the table once; the app may go to the background before the start.
    void Build();

    bool built = false;
    uint64_t subscription = 0;
};
