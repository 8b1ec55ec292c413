#pragma once
/// The three-field birth date entry of the age gate: day, month and year, each checked after
/// every edit and underlined in blue while it holds a part of a real date, grey otherwise. It
/// tells its listeners after every edit whether the whole date is valid, and keeps the last
/// valid date.
///
/// Fields content sets: m_dayInput, m_monthInput, m_yearInput, m_dayUnderline,
/// m_monthUnderline, m_yearUnderline; the edits of the three fields end in OnEndEdit.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Color.h"
#include "engine/ui/Event.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"

/// A day of the calendar, compared in calendar order.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
    auto operator<=>(const CalendarDate&) const = default;

    /// Today in the player's local time.
    static CalendarDate Today();
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
};

class UIDatePicker : public engine::Behaviour {
public:
    static constexpr int kEarliestYear = 1900;
    static constexpr engine::Color kValidColor{0.123f, 0.278f, 0.525f, 1};
    static constexpr engine::Color kInvalidColor{0.6f, 0.6f, 0.6f, 1};

    engine::Ref<engine::TextField> m_dayInput, m_monthInput, m_yearInput;
    engine::Ref<engine::Sprite> m_dayUnderline, m_monthUnderline, m_yearUnderline;

    /// Raised after every edit with whether the whole date is valid.
    engine::Event<bool> m_pickerInputValid;

    void OnEndEdit();
    void SetPlaceHolderDate();
    bool IsValidDate() const { return m_validYear && m_validMonth && m_validDay; }
    /// The text key that says which field is wrong, checked year, month, day.
    std::string_view GetInvalidDateReason() const;
    /// The last complete valid date; none until one was entered.
    const std::optional<CalendarDate>& DateTime() const { return m_dateTime; }

    /// A whole number, as a player types one (surrounding spaces and a sign allowed).
    static std::optional<int> ParseWholeNumber(std::string_view text);

private:
    int m_year = 0, m_month = 0, m_day = 0;
    bool m_validYear = false, m_validMonth = false, m_validDay = false;
    std::optional<CalendarDate> m_dateTime;
};
