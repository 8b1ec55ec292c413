/*
 * Checks how a locale string becomes an English language name, then which environment variable
 * decides when several are set: LANGUAGE before LC_ALL before LANG, and English when none is.
 */
#include "engine/platform/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

TEST(DeviceInfo, LanguagesAreNamedFromTheLocale) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Territory, encoding and modifier do not count, so "en_GB@euro" is read as "en". An unlisted
    // code and an empty string both give "Unknown".
    const Case cases[] = {
        {"fr_FR.UTF-8", "French"}, {"de", "German"},       {"pt_BR", "Portuguese"},
        {"en_GB@euro", "English"}, {"C.UTF-8", "English"}, {"POSIX", "English"},
        {"nb_NO", "Norwegian"},    {"zh_TW", "Chinese"},   {"vi_VN", "Vietnamese"},
        {"zz_ZZ", "Unknown"},      {"", "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceInfo::LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceInfo, TheSystemLanguageFollowsTheVariablesInTheirOrder) {
    // Cleared first so that the settings of the machine running the test cannot decide the result.
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "English");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "German");
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "Italian");
    // LANGUAGE may hold a list parted by colons; its first entry, "fr", wins.
    setenv("LANGUAGE", "fr:en", 1);
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "French");
}
}  // namespace
