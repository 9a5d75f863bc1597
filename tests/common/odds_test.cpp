/*
 * Checks that AddPayout multiplies the stake count by the odds, drops the fraction of the product
 * and adds the rest to the purse, and that Odds keeps quarters exactly.
 */
#include "common/odds.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zelvaro {
namespace {

TEST(AddPayout, AddsOnlyTheWholePartOfCountTimesOdds)
{
    struct Case {
        std::int64_t count;
        Odds odds;
        std::int64_t paid;
    };
    // The cut comes after the multiplication: 3 x 6.5 = 19.5 pays 19, where cutting each stake
    // first would pay 18.
    const Case cases[] = {
        {1, Odds::FromHalves(13), 6},        // 6.5
        {2, Odds::FromHalves(13), 13},       // 13
        {3, Odds::FromHalves(13), 19},       // 19.5
        {3, Odds::FromQuarters(1), 0},       // 0.75
        {4, Odds::FromQuarters(1), 1},       // 1
        {7, Odds::FromQuarters(49), 85},     // 7 x 12.25 = 85.75
        {1, Odds::FromQuarters(8073), 2018}, // 2018.25
        {5, Odds::Whole(0), 0},
        {0, Odds::Whole(2015), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddPayout(100, c.count, c.odds), 100 + c.paid) << c.count << " x " << c.odds.AsDouble();
}

TEST(AddPayout, LosesNoCoinBeyondTwoToTheTwentyFour)
{
    // A single-precision purse would stop counting single coins here.
    const std::int64_t big = (std::int64_t{1} << 24) + 1;
    // 2^24 + 1 is the first whole number a float cannot hold.
    EXPECT_EQ(AddPayout(big, 1, Odds::Whole(1)), big + 1);
    EXPECT_EQ(AddPayout(big, 3, Odds::FromHalves(1)), big + 1);
    // The final check splits 2018.25 x 2^20 into 2018 x 2^20 plus a quarter of 2^20, which is
    // 2^18.
    const std::int64_t huge = (std::int64_t{1} << 40) + 3;
    EXPECT_EQ(AddPayout(huge, 3, Odds::FromHalves(13)), huge + 19);
    // A large stake on the special racer's exacta.
    EXPECT_EQ(AddPayout(huge, std::int64_t{1} << 20, Odds::FromQuarters(8073)),
              huge + (std::int64_t{1} << 20) * 2018 + (std::int64_t{1} << 18));
}

TEST(Odds, HoldsHalvesAndQuartersExactly)
{
    EXPECT_EQ(Odds::FromHalves(13).AsDouble(), 6.5);
    EXPECT_EQ(Odds::FromQuarters(17).AsDouble(), 4.25);
    EXPECT_EQ(Odds::Whole(2015).AsDouble(), 2015.0);
    // 26 quarters plus 18 quarters are 44, which equals eleven wholes.
    EXPECT_EQ(Odds::FromHalves(13) + Odds::FromQuarters(18), Odds::Whole(11));
}

} // namespace
} // namespace zelvaro
