/*
 * Checks the rules by which VirtualClock fires its timers. Each test makes timers through Make,
 * moves time with Advance, and reads the name and time of each tick from the shared list. Time
 * passes only through Advance, so the expected times are exact.
 */
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvaro::testing {
namespace {

// The timer rules the game's schedule rests on, as the tests' clock keeps them.
class VirtualTimers : public ::testing::Test {
protected:
    VirtualClock clock;
    std::vector<std::pair<char, std::int64_t>> ticks;

    std::unique_ptr<GameTimer> Make(char name, int interval, std::function<void()> also = {})
    {
        return clock.Create("t", interval, [this, name, also] {
            // The tick is logged before the extra callback runs, so that callback already sees it
            // in the list. Now() is the time the tick was due, not the end of the Advance.
            ticks.emplace_back(name, clock.Now());
            if (also)
                also();
        });
    }
};

TEST_F(VirtualTimers, NewIntervalRestartsTheCountAlsoInsideItsOwnTick)
{
    // Declared before the assignment because the callback reaches the timer through this variable.
    std::unique_ptr<GameTimer> timer;
    timer = Make('a', 250, [&] {
        if (ticks.size() == 1)
            timer->SetInterval(350);
    });
    timer->SetEnabled(true);
    clock.Advance(100);
    clock.Advance(1000);
    const std::vector<std::pair<char, std::int64_t>> expected = {{'a', 250}, {'a', 600}, {'a', 950}};
    EXPECT_EQ(ticks, expected);

    ticks.clear();
    // The list was cleared, so this tick again makes its size 1 and the callback restarts the
    // count, with the next tick due at 1650. The call at 1400 must move that to 1750.
    clock.Advance(200); // now 1300, next due 1300
    ASSERT_EQ(ticks.size(), 1u);
    clock.Advance(100);
    timer->SetInterval(350); // restarts from 1400
    clock.Advance(400);
    EXPECT_EQ(ticks.back().second, 1750);
}

TEST_F(VirtualTimers, DisabledTimerNeitherTicksNorStartsOnANewInterval)
{
    auto timer = Make('a', 100);
    timer->SetInterval(50);
    clock.Advance(1000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(timer->Enabled());

    timer->SetEnabled(true);
    // At an interval of 50, ticks come at 50 and 100 after enabling.
    clock.Advance(120);
    timer->SetEnabled(false);
    clock.Advance(1000);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(VirtualTimers, EnablingARunningTimerKeepsItsCount)
{
    auto timer = Make('a', 1000);
    timer->SetEnabled(true);
    clock.Advance(600);
    // If this call restarted the count, the tick would come at 1600 and the list would still be
    // empty at 1000.
    timer->SetEnabled(true);
    clock.Advance(400);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].second, 1000);
}

TEST_F(VirtualTimers, DueTicksOfSeveralTimersComeInTimeOrder)
{
    auto slow = Make('s', 350);
    auto fast = Make('f', 65);
    slow->SetEnabled(true);
    fast->SetEnabled(true);
    clock.Advance(400);
    const std::vector<std::pair<char, std::int64_t>> expected = {
        {'f', 65}, {'f', 130}, {'f', 195}, {'f', 260}, {'f', 325}, {'s', 350}, {'f', 390}};
    EXPECT_EQ(ticks, expected);
}

} // namespace
} // namespace zelvaro::testing
