/*
 * Runs a table of coin amounts through GroupedCoins and compares each resulting text exactly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "menus/CoinText.h"

namespace {

TEST(GroupedCoins, GroupsThousandsAndKeepsOneDigit) {
    struct Case {
        int coins;
        const char* text;
    };
    // INT_MIN has no positive int counterpart, so negating it as an int before grouping would
    // overflow.
    const Case cases[] = {
        {0, "0"},          {7, "7"},
        {999, "999"},      {1000, "1,000"},
        {12500, "12,500"}, {1234567, "1,234,567"},
        {-4200, "-4,200"}, {INT_MIN, "-2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(menus::GroupedCoins(c.coins), c.text) << c.coins;
}

}  // namespace
