// The age gate of the dashboard: the date fields' checks, the age it computes and what each
// answer does to the gate, the menus and the save.

#include <algorithm>
#include <string>

#include "DashboardTestSupport.h"
#include "core/LinkSettings.h"
#include "engine/ui/TextField.h"
#include "menus/dashboard/UIAgeVerification.h"
#include "services/bridge/OpalineManager.h"

namespace {

class AgeGate : public DashboardTest {
protected:
    UIAgeVerification& Gate() { return *engine::World::Get().FindOfType<UIAgeVerification>(); }
    UIDatePicker& Picker() { return *Gate().m_datePicker.Get(); }

    /// Types the three fields as the player ends each edit.
    void Enter(const std::string& day, const std::string& month, const std::string& year) {
        Picker().m_dayInput->SetText(day);
        Picker().m_monthInput->SetText(month);
        Picker().m_yearInput->SetText(year);
        Picker().OnEndEdit();
    }
    void Enter(CalendarDate date) {
        Enter(std::to_string(date.day), std::to_string(date.month), std::to_string(date.year));
    }
    /// Today `years` years back, moved by `days` (which stay within the month).
    static CalendarDate YearsAgo(int years, int days = 0) {
        CalendarDate today = CalendarDate::Today();
        CalendarDate date{today.year - years, today.month, today.day + days};
        if (date.day < 1) date = {date.year, date.month - 1, 28};  // still before today
        if (date.month < 1) date = {date.year - 1, 12, 28};
        // A day past the month's end is after today, unless today is a 29 February that the
        // year back has not: that birthday falls on the 28th.
        if (int last = CalendarDate::DaysInMonth(date.year, date.month); date.day > last)
            date = days > 0 ? CalendarDate{date.year, date.month + 1, 1}
                            : CalendarDate{date.year, date.month, last};
        if (date.month > 12) date = {date.year + 1, 1, 1};
        return date;
    }
    bool ConfirmUsable() { return Gate().m_confirmButton->interactable; }
};

TEST_F(AgeGate, EachFieldIsCheckedAndUnderlinedOnItsOwn) {
    const std::string thisYear = std::to_string(CalendarDate::Today().year);
    const std::string nextYear = std::to_string(CalendarDate::Today().year + 1);
    struct Case {
        const char *day, *month;
        std::string year;
        bool validDay, validMonth, validYear;
        const char* reason;
    } cases[] = {
        {"14", "3", "1990", true, true, true, "default"},
        {"1", "1", "1900", true, true, true, "default"},
        {"1", "1", "1899", false, true, false, "year"},
        {"1", "1", nextYear, false, true, false, "year"},
        {"1", "1", thisYear, true, true, true, "default"},
        {"1", "0", "1990", false, false, true, "month"},
        {"1", "13", "1990", false, false, true, "month"},
        {"31", "4", "1990", false, true, true, "day"},
        {"30", "2", "2000", false, true, true, "day"},
        {"29", "2", "2001", false, true, true, "day"},
        {"29", "2", "2004", true, true, true, "default"},
        {"0", "5", "1990", false, true, true, "day"},
        {"12", "x", "1990", false, false, true, "month"},  // a day that would fit, no month
        {"1x", "5", "1990", false, true, true, "day"},
        {"", "", "", false, false, false, "year"},
        {" 7 ", "+5", "1990", true, true, true, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + "/" + c.month + "/" + c.year);
        Enter(c.day, c.month, c.year);
        auto color = [](const engine::Ref<engine::Sprite>& s) { return s->color; };
        auto expected = [](bool valid) {
            return valid ? UIDatePicker::kValidColor : UIDatePicker::kInvalidColor;
        };
        EXPECT_EQ(color(Picker().m_dayUnderline), expected(c.validDay));
        EXPECT_EQ(color(Picker().m_monthUnderline), expected(c.validMonth));
        EXPECT_EQ(color(Picker().m_yearUnderline), expected(c.validYear));
        EXPECT_EQ(Picker().GetInvalidDateReason(),
                  std::string("age_verification_invalid_input_body_") + c.reason);
        EXPECT_EQ(ConfirmUsable(), c.validDay && c.validMonth && c.validYear);
    }
}

// The last valid date stays when the fields go wrong, but Confirm does not.
TEST_F(AgeGate, AnInvalidEditKeepsTheLastValidDateAndDisablesConfirm) {
    EXPECT_FALSE(ConfirmUsable());
    EXPECT_FALSE(Picker().DateTime());
    Enter("14", "3", "1990");
    Enter("14", "13", "1990");
    EXPECT_EQ(Picker().DateTime(), (CalendarDate{1990, 3, 14}));
    EXPECT_FALSE(ConfirmUsable());
}

TEST_F(AgeGate, AgeCountsWholeYearsAndA29FebruaryBirthdayFallsOnThe28th) {
    struct Case {
        CalendarDate birth, today;
        int age;
    } cases[] = {
        {{2004, 2, 29}, {2021, 2, 28}, 17},  {{2004, 2, 29}, {2021, 2, 27}, 16},
        {{2004, 2, 29}, {2024, 2, 28}, 19},  // a leap year has its own 29th
        {{2010, 6, 15}, {2026, 6, 15}, 16},  {{2010, 6, 16}, {2026, 6, 15}, 15},
        {{2026, 12, 31}, {2026, 6, 15}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIAgeVerification::AgeOn(c.birth, c.today), c.age)
            << c.birth.year << "-" << c.birth.month << "-" << c.birth.day;
}

// What each age does: a pass opens the way to the main menu and starts the consent flow; 6 to 15
// is refused for good; 5 or less, or a birth date still to come, is asked again and changes
// nothing. Every answer is saved.
TEST_F(AgeGate, EachAnswerOfTheGate) {
    struct Case {
        const char* who;
        CalendarDate birth;
        bool passes, refused, askedAgain;
    } cases[] = {
        {"16 today", YearsAgo(16), true, false, false},
        {"16 tomorrow", YearsAgo(16, 1), false, true, false},
        {"exactly 6", YearsAgo(6), false, true, false},
        {"exactly 5", YearsAgo(5), false, false, true},
        {"not born yet", YearsAgo(0, 1), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        if (c.birth.year > CalendarDate::Today().year) continue;  // tomorrow is next year
        UserPrefs::hasCheckedAge = UserPrefs::isValidAge = false;
        UserPrefs::Save();
        Reopen(GameManager::GameState::INTRO);
        Enter(c.birth);
        ASSERT_TRUE(ConfirmUsable());
        Gate().OnConfirm();
        Frames(1);
        EXPECT_EQ(Showing(eUIMenuDashboard::AgeVerification), !c.passes);
        EXPECT_EQ(Active("AgeRefused"), c.refused);
        EXPECT_EQ(Active("DateWindow"), !c.passes && !c.refused);
        EXPECT_EQ(Active("InvalidDate"), c.askedAgain);
        EXPECT_EQ(UserPrefs::isValidAge, c.passes);
        EXPECT_EQ(UserPrefs::hasCheckedAge, c.passes || c.refused);
        auto saved = testing_support::SavedEntries();
        EXPECT_EQ(std::get<bool>(saved.at("isValidAge")), c.passes);
        EXPECT_EQ(std::get<bool>(saved.at("hasCheckedAge")), c.passes || c.refused);
        auto& asked = OpalineManager::Instance().requests;
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "StartOpalineConsentProcess"),
                  c.passes ? 1 : 0);
        asked.clear();
    }
}

// A refused player who comes back sees the refusal alone; and Confirm is never usable as the
// gate opens, even over a date still in the fields.
TEST_F(AgeGate, OpeningTheGateAgain) {
    Enter("14", "3", "1990");
    Gate().Close();
    Manager().ShowMenu(eUIMenuDashboard::AgeVerification);
    EXPECT_FALSE(ConfirmUsable());
    EXPECT_EQ(Picker().m_yearInput->placeholder, "YYYY");

    UserPrefs::hasCheckedAge = true;
    UserPrefs::Save();
    Reopen(GameManager::GameState::INTRO);
    EXPECT_TRUE(Active("AgeRefused"));
    EXPECT_FALSE(Active("DateWindow"));
}

TEST_F(AgeGate, TheGatesLinksAndItsMail) {
    Gate().OpenPrivacyPolicy();
    Gate().OpenTermsOfServices();
    Gate().SendEmail();
    EXPECT_EQ(engine::Links::Opened(),
              (std::vector<std::string>{LinkSettings::Get().privacy, LinkSettings::Get().terms,
                                        "mailto:" + LinkSettings::Get().supportMail +
                                            "?subject=Failed%20Age%20Verification&body="}));
}

}  // namespace
