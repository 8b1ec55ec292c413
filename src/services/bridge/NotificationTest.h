#pragma once
/// A developers' screen for trying the notification plug-in: five buttons down the whole
/// screen, each a fifth of it high, that send a notification in five seconds (plain or with the
/// large icon), every five seconds, or exactly in ten, and one that cancels it. While a send is
/// cooling down the four send buttons are disabled; "STOP" is always enabled and ends the wait.

#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"

class NotificationTest : public engine::Behaviour {
public:
    static constexpr int kId = 1;
    static constexpr int kRows = 5;

    struct Send {
        std::string_view label;
        int64_t delaySeconds;
        int64_t repeatSeconds;  // 0 sends once
        std::string_view text;
        bool largeIcon;
        bool exact;
        double coolDownSeconds;  // the send buttons are disabled this long
    };
    /// The four send buttons, top to bottom; "STOP" is under them.
    static const Send kSends[4];

    /// What a tap on a send button does.
    void Press(const Send& send);
    void Stop();
    bool SendsEnabled() const;

private:
    void OnLateFrame() override;

    double coolUntil = 0;  // real seconds
};
