/*
 * Checks the text NumberText gives for odds, which are held as a count of quarters, and for plain
 * 64-bit integers.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

namespace zelvaro {
namespace {

TEST(NumberText, ShowsPlainDigitsAndOnlyTheDecimalsNeeded)
{
    struct Case {
        Odds value;
        const char* text;
    };
    // 8073 quarters are 2018.25, and 45 halves are 22.5 with no trailing zero. Whole values carry
    // no decimal point, and values below one keep their leading zero.
    const Case cases[] = {
        {Odds::FromHalves(13), "6.5"},
        {Odds::Whole(9), "9"},
        {Odds::Whole(36), "36"},
        {Odds::Whole(0), "0"},
        {Odds::Whole(2015), "2015"},
        {Odds::FromQuarters(17), "4.25"},
        {Odds::FromHalves(1), "0.5"},
        {Odds::FromQuarters(8073), "2018.25"},
        {Odds::Whole(1014), "1014"},
        {Odds::FromQuarters(39), "9.75"},
        {Odds::FromQuarters(1), "0.25"},
        {Odds::FromHalves(45), "22.5"},
        {Odds::FromHalves(2015), "1007.5"},
        {Odds::Whole(2033), "2033"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.value.Quarters << " quarters";
}

TEST(NumberText, WholeNumbersHaveNoGroupingOrFill)
{
    // The braces make each argument a std::int64_t, and the last value needs more than 32 bits, so
    // a narrower type on the way would show.
    EXPECT_EQ(NumberText(std::int64_t{23}), "23");
    EXPECT_EQ(NumberText(std::int64_t{10}), "10");
    EXPECT_EQ(NumberText(std::int64_t{0}), "0");
    EXPECT_EQ(NumberText(std::int64_t{1234567890123}), "1234567890123");
}

} // namespace
} // namespace zelvaro
