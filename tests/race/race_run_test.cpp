/*
 * Plays races from the start signal to the result and checks the wake marks on the way and the
 * number of race ticks taken. RaceRun finds the start by waiting for signal frame 1 and turns the
 * virtual time from there to the result into ticks. Scripted draws pin the shortest and the
 * longest race, and a run of forty races is then held to that range.
 */
#include "common/layout.h"
#include "support/game_fixture.h"

#include <algorithm>
#include <array>

namespace zelvaro::testing {
namespace {

// Parked means both coordinates at kParkedMark, so a mark that shares just one of them still
// counts as on the course.
bool OnCourse(const WakeMark& m)
{
    return m.Left != kParkedMark || m.Top != kParkedMark;
}

int MarksOnCourse(const BoatState& b)
{
    int n = 0;
    for (const WakeMark& m : b.Wake)
        n += OnCourse(m) ? 1 : 0;
    return n;
}

class RaceRun : public GameFixture {
protected:
    // Through the countdown and the signal's first tick; the time of the start.
    std::int64_t ToTheStart()
    {
        // The limit turns a start that never comes into a failure.
        EXPECT_TRUE(clock.AdvanceUntil([this] { return state().Progress.SignalFrame == 1; }, 60000));
        return clock.Now();
    }

    // Race ticks from the start to the second finisher.
    int RaceTicks()
    {
        const std::int64_t start = ToTheStart();
        EXPECT_TRUE(RunToResult());
        // The result has to open on a race tick, which also makes the division below exact.
        EXPECT_EQ((clock.Now() - start) % kRaceTickMs, 0);
        return static_cast<int>((clock.Now() - start) / kRaceTickMs);
    }
};

TEST_F(RaceRun, WakeMarksTrailEveryBoatFromItsThirdStep)
{
    QueueCard(1, 1, 5, 5);
    StartToMainWindow();
    ToTheStart();
    for (int lane = 1; lane <= kLanes; ++lane)
        ASSERT_EQ(MarksOnCourse(state().Progress.Boats[lane]), 0);
    EXPECT_EQ(screen().Main.MarkPictures[1], MarkPicture::Wake);

    for (int tick = 1; tick <= 20; ++tick) {
        SCOPED_TRACE(tick);
        clock.Advance(kRaceTickMs);
        for (int lane = 1; lane <= kLanes; ++lane) {
            SCOPED_TRACE(lane);
            const BoatState& b = state().Progress.Boats[lane];
            // A mark comes at every third step, and its places are used as a ring. At tick 18 the
            // sixth mark goes into place 0, WakeIndex moves on to 1 and the count stays at
            // kWakeMarks.
            EXPECT_EQ(MarksOnCourse(b), std::min(tick / 3, kWakeMarks));
            EXPECT_EQ(b.WakeIndex, tick / 3 % kWakeMarks);
            EXPECT_EQ(b.WakeTick, tick % 3);
            EXPECT_EQ(screen().Main.MarkPictures[lane], MarkPicture::Spray);
            if (tick % 3 == 0) {
                const WakeMark& newest = b.Wake[(b.WakeIndex + kWakeMarks - 1) % kWakeMarks];
                EXPECT_EQ(newest.Left, b.Left - 260);
                EXPECT_EQ(newest.Top, b.Top);
            }
        }
    }
    // Tick 18 placed mark 0 again, 90 twips a step ahead of where tick 3 put it.
    EXPECT_EQ(state().Progress.Boats[1].Wake[0].Left, 18 * 90 - 260);
}

TEST_F(RaceRun, RaceEndsWithTheSecondFinisherAtTheExtremes)
{
    struct Case {
        const char* name;
        int engine, boat;
        std::array<int, kLanes> startDraws;
        int ticks;
    };
    const Case cases[] = {
        {"fastest field", 10, 10, {16, 16, 16, 16, 16, 16}, 257},
        {"slowest field", 1, 1, {1, 1, 1, 1, 1, 1}, 394},
        {"slowest lane 2 behind the slowest lane 1", 1, 1, {1, 3, 1, 1, 1, 1}, 395},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, so that no earlier race or leftover draw affects the tick
        // count.
        VirtualClock caseClock;
        ScriptedDraws caseDraws;
        Game caseGame{caseClock, caseDraws};
        for (int lane = 1; lane <= kLanes; ++lane)
            caseDraws.QueueLane(lane, 1, c.engine, c.boat);
        // The start numbers are queued after the lane draws, one for each lane.
        for (int r : c.startDraws)
            caseDraws.Queue(r, 16);
        caseGame.Start();
        caseClock.Advance(kSplashMs + 24 * kCountdownMs + kSignalFirstMs);
        ASSERT_EQ(caseGame.State().Progress.SignalFrame, 1);
        const std::int64_t start = caseClock.Now();

        // One tick short of the end the first is home but no result shows; the next tick must
        // bring the second.
        caseClock.Advance((c.ticks - 1) * kRaceTickMs);
        EXPECT_FALSE(caseGame.Screen().Result.Visible);
        EXPECT_EQ(caseGame.State().Progress.First, 1);
        caseClock.Advance(kRaceTickMs);
        EXPECT_TRUE(caseGame.Screen().Result.Visible);
        EXPECT_EQ(caseGame.State().Progress.Second, 2);
        EXPECT_EQ(caseClock.Now() - start, c.ticks * kRaceTickMs);
    }
}

TEST_F(RaceRun, EveryRaceEndsWithinItsTickRange)
{
    StartToMainWindow();
    for (int race = 1; race <= 40; ++race) {
        SCOPED_TRACE(race);
        const int ticks = RaceTicks();
        // The bounds are the shortest and the longest case of the test above.
        EXPECT_GE(ticks, 257);
        EXPECT_LE(ticks, 395);
        EXPECT_EQ(state().Progress.SignalFrame, 7) << "the signal stopped long before";
        EXPECT_NE(state().Progress.First, 0);
        EXPECT_NE(state().Progress.Second, state().Progress.First);
        // Leads on to the next countdown, whose start RaceTicks then waits for.
        game.ClickResultOk();
    }
}

} // namespace
} // namespace zelvaro::testing
