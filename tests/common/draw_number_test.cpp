/*
 * Checks DrawNumber, which turns a uniform value into a whole number from 1 to n, and
 * ClockSeededSource, which supplies such values from a clock reading. The DrawNumber tests queue
 * exact values in ScriptedDraws, so their results are fixed. The ClockSeededSource tests use
 * either the default clock or a lambda that the test controls, and judge counts over many draws.
 * Since each draw reseeds first, the source must stay evenly spread even when the clock has not
 * moved between two draws.
 */
#include "common/draw_number.h"

#include "support/scripted_draws.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zelvaro {
namespace {

using testing::ScriptedDraws;

// The ranges shared by the end-point test and the evenness test; a new range added here is covered
// by both.
constexpr int kGameRanges[] = {3, 4, 10, 16, 101};

TEST(DrawNumber, MapsTheEndsOfTheUnitIntervalToOneAndN)
{
    // The largest double below 1.0, so the highest value the half-open interval can hold. It must
    // give n and not n + 1.
    const double justBelowOne = std::nextafter(1.0, 0.0);
    for (int n : kGameRanges) {
        ScriptedDraws draws;
        draws.QueueUniform(0.0);
        draws.QueueUniform(justBelowOne);
        EXPECT_EQ(DrawNumber(draws, n), 1) << n;
        EXPECT_EQ(DrawNumber(draws, n), n) << n;
    }
}

TEST(DrawNumber, TakesTheIntegerPartOfUTimesNPlusOne)
{
    struct Case {
        double u;
        int n;
        int drawn;
    };
    // For example 0.76 x 101 = 76.76, cut to 76, plus one is 77. The nextafter rows also fix the
    // order of steps: in double arithmetic, adding the one before cutting would round just under 1
    // plus 1 up to 2.0, and so give 2 instead of 1.
    const Case cases[] = {
        {0.25, 4, 2},
        {std::nextafter(0.25, 0.0), 4, 1},
        {0.5, 4, 3},
        {0.5, 3, 2},
        {0.76, 101, 77},
        {0.5, 101, 51},
        {0.999, 10, 10},
        {15.0 / 16, 16, 16},
        {std::nextafter(0.5, 0.0), 16, 8},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws;
        draws.QueueUniform(c.u);
        EXPECT_EQ(DrawNumber(draws, c.n), c.drawn) << c.u << " of " << c.n;
    }
}

TEST(DrawNumber, ReseedsBeforeEveryDraw)
{
    ScriptedDraws draws;
    // No value is queued because the drawn numbers do not matter here; the counter must rise by
    // exactly one for each draw.
    for (int i = 1; i <= 5; ++i) {
        DrawNumber(draws, 10);
        EXPECT_EQ(draws.Reseeds(), i);
    }
}

// Counts of each result over many draws of 1 to n.
std::vector<int> Histogram(UniformSource& source, int n, int draws)
{
    // Slot v counts the result v, and slot 0 collects whatever falls outside 1 to n, so a bad draw
    // never becomes a bad index.
    std::vector<int> counts(static_cast<std::size_t>(n) + 2, 0);
    for (int i = 0; i < draws; ++i) {
        const int drawn = DrawNumber(source, n);
        if (drawn < 1 || drawn > n)
            ++counts[0];
        else
            ++counts[static_cast<std::size_t>(drawn)];
    }
    return counts;
}

TEST(ClockSeededSource, DrawsStayInRangeAndCoverItEvenly)
{
    ClockSeededSource source;
    for (int n : kGameRanges) {
        // Scaling the draws with n keeps the expected count per value at 2000, so the same bounds
        // suit every range.
        const int draws = 2000 * n;
        const std::vector<int> counts = Histogram(source, n, draws);
        EXPECT_EQ(counts[0], 0) << "out of range for " << n;
        // 2000 expected each; the bounds are far outside chance.
        for (int v = 1; v <= n; ++v) {
            // The standard deviation of one count is at most about 45 (n = 101), so a margin of
            // 400 is roughly nine deviations.
            EXPECT_GT(counts[static_cast<std::size_t>(v)], 1600) << v << " of " << n;
            EXPECT_LT(counts[static_cast<std::size_t>(v)], 2400) << v << " of " << n;
        }
    }
}

TEST(ClockSeededSource, NextLiesInTheUnitInterval)
{
    ClockSeededSource source([] { return std::uint64_t{0}; });
    for (int i = 0; i < 100000; ++i) {
        // Reseeding before each value follows the order DrawNumber uses, so the bounds are tested
        // on the first value after a reseed.
        source.Reseed();
        const double u = source.Next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

// How many of `pairs` back-to-back pairs of draws of 1 to 10 are equal.
int EqualPairs(UniformSource& source, int pairs)
{
    // Each round takes two fresh draws, so the pairs do not overlap and each has a one in ten
    // chance of matching.
    int equal = 0;
    for (int i = 0; i < pairs; ++i) {
        const int a = DrawNumber(source, 10);
        const int b = DrawNumber(source, 10);
        equal += a == b ? 1 : 0;
    }
    return equal;
}

TEST(ClockSeededSource, BackToBackDrawsUnderAStillClockRepeatAsRarelyAsIndependentOnes)
{
    // The clock never moves: a reseed that only took the reading would repeat
    // the last draw every time.
    ClockSeededSource source([] { return std::uint64_t{123456789}; });
    const int equal = EqualPairs(source, 10000);
    // One in ten expected (1000); 5 % to 15 % is more than 15 deviations wide.
    EXPECT_GT(equal, 500);
    EXPECT_LT(equal, 1500);
}

TEST(ClockSeededSource, BackToBackDrawsOnTheRealClockRepeatAsRarelyAsIndependentOnes)
{
    ClockSeededSource source;
    const int equal = EqualPairs(source, 10000);
    EXPECT_GT(equal, 500);
    EXPECT_LT(equal, 1500);
}

TEST(ClockSeededSource, StillClockDrawsCoverTheRangeEvenly)
{
    ClockSeededSource source([] { return std::uint64_t{42}; });
    const std::vector<int> counts = Histogram(source, 10, 20000);
    EXPECT_EQ(counts[0], 0);
    for (int v = 1; v <= 10; ++v) {
        EXPECT_GT(counts[static_cast<std::size_t>(v)], 1600) << v;
        EXPECT_LT(counts[static_cast<std::size_t>(v)], 2400) << v;
    }
}

TEST(ClockSeededSource, TheClockReadingEntersEveryReseed)
{
    // Two runs that differ only in the clock's readings part ways.
    auto run = [](std::uint64_t reading) {
        ClockSeededSource source([reading] { return reading; });
        std::array<int, 20> drawn{};
        for (int& d : drawn)
            d = DrawNumber(source, 101);
        return drawn;
    };
    // Equal readings must give the same twenty numbers, so nothing but the clock may feed the
    // sequence.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));

    // The same start, then a clock that moves only for the later draws.
    std::uint64_t now = 1000;
    // The lambda holds now by reference, so assigning to it later changes what this source reads
    // at its next reseed.
    ClockSeededSource moving([&now] { return now; });
    ClockSeededSource still([] { return std::uint64_t{1000}; });
    // With equal readings so far, both sources must agree; otherwise the difference checked below
    // would prove nothing about the clock.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(DrawNumber(moving, 101), DrawNumber(still, 101));
    now = 1001;
    std::array<int, 20> afterMove{};
    std::array<int, 20> stillOn{};
    for (std::size_t i = 0; i < afterMove.size(); ++i) {
        afterMove[i] = DrawNumber(moving, 101);
        stillOn[i] = DrawNumber(still, 101);
    }
    EXPECT_NE(afterMove, stillOn);
}

} // namespace
} // namespace zelvaro
