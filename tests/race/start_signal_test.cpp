/*
 * Checks the signal's pictures and timing, and what the start of a race sets going, resets and
 * leaves alone. Control runs from the countdown's close to the signal's first tick, which is the
 * start: the start text goes up and the race and commentary timers run from there. Later signal
 * ticks sweep the picture on until the seventh hides it and stops the signal timer.
 */
#include "common/layout.h"
#include "support/game_fixture.h"

#include <array>

namespace zelvaro::testing {
namespace {

// Written with ー, while the status text before the start has －. The comparison is exact, so the
// two spellings must not be unified.
constexpr const char* kStartText = "各艇一斉にスタートしました。";

class StartSignal : public GameFixture {
protected:
    // Ticks 2 to 7, each 350 ms after the one before, starting from tick 1.
    void CheckSweepAfterTheStart()
    {
        // Must be called at the very moment of tick 1. Stopping 1 ms short of each tick pins the
        // interval from both sides: frame 2 comes at 350 ms, frame 6 at 1750 and the seventh at
        // 2100.
        for (int frame = 2; frame <= 6; ++frame) {
            SCOPED_TRACE(frame);
            clock.Advance(349);
            EXPECT_EQ(screen().Main.SignalPicture, frame - 1);
            clock.Advance(1);
            EXPECT_EQ(state().Progress.SignalFrame, frame);
            EXPECT_EQ(screen().Main.SignalPicture, frame);
            EXPECT_TRUE(screen().Main.SignalVisible);
        }
        clock.Advance(350);
        EXPECT_EQ(state().Progress.SignalFrame, 7);
        EXPECT_FALSE(screen().Main.SignalVisible);
        EXPECT_EQ(screen().Main.SignalPicture, 0) << "ready for the next race";
        EXPECT_FALSE(state().Timers.Signal->Enabled());
    }
};

TEST_F(StartSignal, FirstRaceStartsAQuarterSecondAfterTheCloseAndSweepsSixFrames)
{
    StartToMainWindow();
    RunCountdown();
    ASSERT_TRUE(screen().Main.SignalVisible);

    // The wait for the first tick is 250 ms here; from that tick on the interval is 350.
    clock.Advance(249);
    EXPECT_EQ(state().Progress.SignalFrame, 0);
    EXPECT_EQ(screen().Main.SignalPicture, 0);
    EXPECT_FALSE(state().Timers.Race->Enabled());
    EXPECT_EQ(screen().Main.Status, "間もなくスタ－トです。");

    clock.Advance(1);
    EXPECT_EQ(state().Progress.SignalFrame, 1);
    EXPECT_EQ(screen().Main.SignalPicture, 1);
    EXPECT_EQ(screen().Main.Status, kStartText);
    EXPECT_TRUE(state().Timers.Race->Enabled());
    EXPECT_EQ(state().Timers.Signal->Interval(), 350);

    CheckSweepAfterTheStart();
    // Long enough for 14 more ticks at 350 ms, had the timer gone on.
    clock.Advance(5000);
    EXPECT_EQ(state().Progress.SignalFrame, 7) << "stopped for the rest of the race";
}

TEST_F(StartSignal, LaterRacesStartThreeHundredFiftyMillisecondsAfterTheClose)
{
    StartToMainWindow();
    // RunToResult plays out the race before, so the first round measures race 2. The interval is
    // still 350 from the sweep, hence no 250 ms wait here.
    for (int race = 2; race <= 3; ++race) {
        SCOPED_TRACE(race);
        ASSERT_TRUE(RunToResult());
        game.ClickResultOk();
        EXPECT_EQ(state().Progress.SignalFrame, 0);
        RunCountdown();
        EXPECT_TRUE(screen().Main.SignalVisible);
        EXPECT_EQ(screen().Main.SignalPicture, 0);

        clock.Advance(349);
        EXPECT_EQ(state().Progress.SignalFrame, 0);
        clock.Advance(1);
        EXPECT_EQ(state().Progress.SignalFrame, 1);
        EXPECT_EQ(screen().Main.Status, kStartText);
        CheckSweepAfterTheStart();
    }
}

// Fits a game's first race: later ones take 350 ms, not kSignalFirstMs, from the close to the
// start.
class RaceStart : public GameFixture {
protected:
    // Through the close and the first signal tick.
    void ToTheStart()
    {
        RunCountdown();
        clock.Advance(kSignalFirstMs);
        ASSERT_EQ(state().Progress.SignalFrame, 1);
    }
};

TEST_F(RaceStart, LocksQuitAndAboutAndSetsTheRaceGoing)
{
    QueueCard(1, 1, 5, 5);
    StartToMainWindow();
    GameState& s = game.MutableState();
    // What the last race could have left behind.
    for (int lane = 1; lane <= kLanes; ++lane) {
        // Lanes 1 to 4 get legs 2 to 5, lane 5 gets 1 and lane 6 gets 2, so the reset to leg 1
        // shows on five of the six.
        s.Progress.Boats[lane].Leg = 1 + lane % 5;
        s.Progress.Boats[lane].Picture = Heading::Down;
    }
    s.Commentary.Phase = 9;
    const RaceProgress before = state().Progress;

    ToTheStart();
    EXPECT_FALSE(screen().Main.QuitEnabled);
    EXPECT_FALSE(screen().Main.AboutEnabled);
    for (int lane = 1; lane <= kLanes; ++lane) {
        SCOPED_TRACE(lane);
        const BoatState& b = state().Progress.Boats[lane];
        EXPECT_EQ(b.Leg, 1);
        EXPECT_EQ(b.Left, before.Boats[lane].Left);
        EXPECT_EQ(b.Top, before.Boats[lane].Top);
        EXPECT_EQ(b.Picture, Heading::Down) << "the start keeps the last race's picture";
    }
    EXPECT_TRUE(state().Timers.Race->Enabled());
    EXPECT_TRUE(state().Timers.Commentary->Enabled());
    EXPECT_EQ(state().Timers.Commentary->Interval(), kCommentaryStartMs);
    EXPECT_EQ(state().Commentary.Phase, 0);

    game.ClickAbout();
    game.ClickQuit();
    EXPECT_FALSE(screen().About.Visible);
    EXPECT_FALSE(screen().Prompt.QuitConfirm);
}

TEST_F(RaceStart, EachLaneDrawsOneStartNumberForBothTurnLines)
{
    struct LaneCase {
        int boat, startDraw, firstTurn, secondTurn;
    };
    using Card = std::array<LaneCase, kLanes>;
    // The expected lines fit 480 + 10 × boat × draw for the first turn and 2600 + 5 × boat × draw
    // for the second, with 2500 in place of 2600 for lane 6. Lane 4 of the second card: 9 × 11 =
    // 99 gives 480 + 990 = 1470 and 2600 + 495 = 3095.
    const Card cards[] = {
        {{{1, 1, 490, 2605},
          {10, 16, 2080, 3400},
          {3, 7, 690, 2705},
          {7, 2, 620, 2670},
          {10, 1, 580, 2650},
          {1, 1, 490, 2505}}},
        {{{2, 16, 800, 2760},
          {1, 16, 640, 2680},
          {5, 3, 630, 2675},
          {9, 11, 1470, 3095},
          {4, 12, 960, 2840},
          {10, 16, 2080, 3300}}},
    };
    for (const Card& card : cards) {
        VirtualClock caseClock;
        ScriptedDraws caseDraws;
        Game caseGame{caseClock, caseDraws};
        for (const LaneCase& l : card)
            caseDraws.QueueLane(1, 1, 5, l.boat);
        // One number per lane: a lane that drew again for its second line would use up the next
        // lane's number, and the table would no longer hold.
        for (const LaneCase& l : card)
            caseDraws.Queue(l.startDraw, 16);
        caseGame.Start();
        caseClock.Advance(kSplashMs + 24 * kCountdownMs + kSignalFirstMs);
        ASSERT_EQ(caseGame.State().Progress.SignalFrame, 1);
        for (int lane = 1; lane <= kLanes; ++lane) {
            SCOPED_TRACE(lane);
            const BoatState& b = caseGame.State().Progress.Boats[lane];
            EXPECT_EQ(b.FirstTurnLine, card[lane - 1].firstTurn);
            EXPECT_EQ(b.SecondTurnLine, card[lane - 1].secondTurn);
        }
    }
}

TEST_F(RaceStart, BoatsMoveOnTheRaceTimerAndTheCommentarySpeaksLater)
{
    StartToMainWindow();
    ToTheStart();
    const double startLeft = state().Progress.Boats[1].Left;
    clock.Advance(kRaceTickMs - 1);
    EXPECT_EQ(state().Progress.Boats[1].Left, startLeft) << "no step inside the start's own tick";
    clock.Advance(1);
    EXPECT_GT(state().Progress.Boats[1].Left, startLeft);

    // Ends 1 ms before the commentary's first tick, counted from the start.
    clock.Advance(kCommentaryStartMs - kRaceTickMs - 1);
    EXPECT_EQ(screen().Main.Status, kStartText);
}

} // namespace
} // namespace zelvaro::testing
