/*
 * Reads three text fields into a calendar date and judges them together after every edit.
 * OnEndEdit parses the fields, sets the three validity flags, colours the underlines from them,
 * stores the date if it is whole, and then raises the event. The calendar helpers supply today's
 * date and the month lengths that the checks need.
 */
#include "menus/dashboard/UIDatePicker.h"

#include <charconv>
#include <ctime>

namespace {

std::optional<int> Parse(const engine::Ref<engine::TextField>& field) {
    const engine::TextField* f = field.Get();
    return f ? UIDatePicker::ParseWholeNumber(f->text) : std::nullopt;
}

void Underline(const engine::Ref<engine::Sprite>& underline, bool valid) {
    if (engine::Sprite* s = underline.Get())
        s->color = valid ? UIDatePicker::kValidColor : UIDatePicker::kInvalidColor;
}

void Placeholder(const engine::Ref<engine::TextField>& field, const char* text) {
    if (engine::TextField* f = field.Get()) {
        f->placeholder = text;
        f->SetText(f->text);  // shows the new placeholder
    }
}

}  // namespace

// The C library counts years from 1900 and months from 0, hence the two additions.
CalendarDate CalendarDate::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Century years need to divide by 400: 2000 is a leap year, 1900 is not.
bool CalendarDate::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CalendarDate::DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has no days, and the check also keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The whole text must be used up: " +7 " gives 7, while "7a", an empty field and a number too
// large for int give none.
std::optional<int> UIDatePicker::ParseWholeNumber(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void UIDatePicker::OnEndEdit() {
    auto year = Parse(m_yearInput);
    auto month = Parse(m_monthInput);
    auto day = Parse(m_dayInput);
    m_year = year.value_or(0);
    m_month = month.value_or(0);
    m_day = day.value_or(0);
    m_validYear = year && m_year <= CalendarDate::Today().year && m_year >= kEarliestYear;
    m_validMonth = month && m_month >= 1 && m_month <= 12;
    // The day is judged last because its limit needs a valid year and month. With 29, 2 and 2023
    // the limit is 28, so the day fails; with 2024 it passes.
    m_validDay = day && m_validYear && m_validMonth && m_day >= 1 &&
                 m_day <= CalendarDate::DaysInMonth(m_year, m_month);
    Underline(m_yearUnderline, m_validYear);
    Underline(m_monthUnderline, m_validMonth);
    Underline(m_dayUnderline, m_validDay);
    bool valid = IsValidDate();
    // Stored before the event, so a listener can already read the new date. A bad edit leaves the
    // earlier date in place, so DateTime alone does not tell whether the fields are valid now.
    if (valid) m_dateTime = CalendarDate{m_year, m_month, m_day};
    if (!m_pickerInputValid.Empty()) m_pickerInputValid.Fire(*this, "m_pickerInputValid", valid);
}

void UIDatePicker::SetPlaceHolderDate() {
    Placeholder(m_dayInput, "DD");
    Placeholder(m_monthInput, "MM");
    Placeholder(m_yearInput, "YYYY");
}

std::string_view UIDatePicker::GetInvalidDateReason() const {
    if (!m_validYear) return "age_verification_invalid_input_body_year";
    if (!m_validMonth) return "age_verification_invalid_input_body_month";
    if (!m_validDay) return "age_verification_invalid_input_body_day";
    return "age_verification_invalid_input_body_default";
}
