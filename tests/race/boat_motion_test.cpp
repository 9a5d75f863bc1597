/*
 * Checks how boats move round a course of five legs: right along the start straight, up through
 * the first turn, left along the back straight, down through the second turn and right again to
 * the finish. Track builds a bare game state whose timers do nothing and whose clock is not
 * advanced, so a boat moves when a test calls Ship for its lane. Course puts boats at chosen spots
 * and checks single steps and pictures. Laps runs whole laps over a grid of ratings and start
 * draws, keeps them in one static table and checks the ticks on which legs end.
 */
#include "common/layout.h"
#include "race/boat_motion.h"
#include "race/start_signal.h"
#include "support/scripted_draws.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace zelvaro::testing {
namespace {

// Lanes count from 1: lane 1 starts at kStartTop itself, lane 3 two spacings on from it.
double StartTop(int lane)
{
    return kStartTop + kLaneSpacing * (lane - 1);
}

// The race records on their own, with the two timers a race start switches on;
// boats are stepped with Ship as the race tick would.
struct Track {
    // Declared before the timers, because their initialisers call clock.Create and members are
    // initialised in declaration order.
    VirtualClock clock;
    ScriptedDraws draws;
    std::unique_ptr<GameTimer> raceTimer = clock.Create("Timer3", kRaceTickMs, [] {});
    std::unique_ptr<GameTimer> commentaryTimer = clock.Create("Timer4", kCommentaryStartMs, [] {});
    GameState state;

    Track()
    {
        // The state keeps plain pointers into this object, so a Track has to stay where it was
        // built while its state is in use.
        state.Random = &draws;
        state.Timers.Race = raceTimer.get();
        state.Timers.Commentary = commentaryTimer.get();
    }

    BoatState& boat(int lane) { return state.Progress.Boats[lane]; }

    void Rate(int lane, int engine, int boatRating)
    {
        state.Card.Lanes[lane].EngineRating = engine;
        state.Card.Lanes[lane].BoatRating = boatRating;
    }

    // Every lane with the same ratings and start draw, on the start line and
    // through the race start.
    void StartAll(int engine, int boatRating, int startDraw)
    {
        for (int lane = 1; lane <= kLanes; ++lane) {
            Rate(lane, engine, boatRating);
            draws.Queue(startDraw, 16);
        }
        // Ratings and draws have to be in place before this call, and the boats go on the line
        // after it, so their start positions are the ones that stand.
        RaceStart(state);
        for (int lane = 1; lane <= kLanes; ++lane)
            PutOnStartLine(lane);
    }

    void PutOnStartLine(int lane)
    {
        BoatState& b = boat(lane);
        b.Top = StartTop(lane);
        b.Left = 0;
        b.Picture = Heading::Right;
        b.WakeIndex = 0;
        b.WakeTick = 0;
        for (WakeMark& m : b.Wake)
            m = {kParkedMark, kParkedMark};
    }
};

class Course : public ::testing::Test, protected Track {
protected:
    // Lane 1 at engine 3 and boat 4 (straights 86, home straight 89, drift 32,
    // climb 73.5), turning at 1950 and 3350.
    BoatState& PutOnLeg(int leg, double left, double top)
    {
        Rate(1, 3, 4);
        BoatState& b = boat(1);
        // A blank boat keeps the picture and wake of the previous case out of this one. RaceStart
        // is not run on this path, so the turn lines are set by hand below.
        b = BoatState{};
        b.Leg = leg;
        b.Left = left;
        b.Top = top;
        b.FirstTurnLine = 1950;
        b.SecondTurnLine = 3350;
        return b;
    }
};

struct Position {
    // Compared exactly, without a tolerance: the positions are whole or half twips, which a double
    // holds without rounding.
    double Left, Top;
    friend bool operator==(const Position&, const Position&) = default;
};

std::ostream& operator<<(std::ostream& os, const Position& p)
{
    return os << "(" << p.Left << ", " << p.Top << ")";
}

Position Where(const BoatState& b)
{
    return {b.Left, b.Top};
}

Position Where(const WakeMark& m)
{
    return {m.Left, m.Top};
}

// The step that crosses a line still moves wholly by the old leg. On the start straight 8340 + 86
// = 8426 is past 8400, so the leg becomes 2 while Top stays 2880; the next step drifts 32 and
// climbs 73.5, to (8458, 2806.5).
TEST_F(Course, LegChangeTakesEffectOnTheNextStep)
{
    struct Case {
        const char* name;
        int leg;
        Position from;
        int legAfter;
        Heading picture;
        Position after;
        Position mark; // placed in the same step, by the leg it began on
        Position next; // one step later, on the new leg
    };
    const Case cases[] = {
        {"start straight", 1, {8340, 2880}, 2, Heading::Up, {8426, 2880}, {8166, 2880}, {8458, 2806.5}},
        {"first turn", 2, {9000, 2000}, 3, Heading::Left, {9032, 1926.5}, {9000, 2046.5}, {8946, 1926.5}},
        {"back straight", 3, {1850, 1926.5}, 4, Heading::Down, {1764, 1926.5}, {2024, 1926.5}, {1732, 2000}},
        {"second turn", 4, {1000, 3300}, 5, Heading::Right, {968, 3373.5}, {1000, 3253.5}, {1057, 3373.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoatState& b = PutOnLeg(c.leg, c.from.Left, c.from.Top);
        // From tick 2 and slot 4 this step places a mark in slot 4 and wraps both counters to 0.
        // The mark trails the boat's new position: on the start straight 8426 - 260 = 8166.
        b.WakeTick = 2;
        b.WakeIndex = 4;

        Ship(state, 1);
        EXPECT_EQ(b.Leg, c.legAfter);
        EXPECT_EQ(b.Picture, c.picture);
        EXPECT_EQ(Where(b), c.after);
        EXPECT_EQ(Where(b.Wake[4]), c.mark);
        EXPECT_EQ(b.WakeIndex, 0);
        EXPECT_EQ(b.WakeTick, 0);

        Ship(state, 1);
        EXPECT_EQ(Where(b), c.next);
    }
}

// Landing exactly on the line does not end a leg: 8314 + 86 = 8400, 2023.5 - 73.5 = 1950, 1886 -
// 86 = 1800 and 3276.5 + 73.5 = 3350.
TEST_F(Course, LegEndsOnlyPastItsLine)
{
    struct Case {
        const char* name;
        int leg;
        Position from; // one step short of exactly reaching the line
    };
    const Case cases[] = {
        {"start straight at 8400", 1, {8314, 2880}},
        {"first turn at its line", 2, {9000, 2023.5}},
        {"back straight at 1800", 3, {1886, 1900}},
        {"second turn at its line", 4, {1000, 3276.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoatState& b = PutOnLeg(c.leg, c.from.Left, c.from.Top);
        Ship(state, 1);
        EXPECT_EQ(b.Leg, c.leg) << Where(b);
    }
}

// Engine 1 and boat 1 drift 38 and climb 63.5, so Top goes 2880, 2816.5, 2753; rounding to whole
// twips would show here. Leg 4 turns both signs round: 8558 - 38 = 8520 and 500 + 63.5 = 563.5.
TEST_F(Course, OddEngineRatingTurnsInHalfTwips)
{
    Rate(1, 1, 1);
    BoatState& b = boat(1);
    b.Leg = 2;
    b.Left = 8482;
    b.Top = 2880;
    b.FirstTurnLine = 490;
    b.SecondTurnLine = 2605;
    Ship(state, 1);
    EXPECT_EQ(Where(b), (Position{8520, 2816.5}));
    Ship(state, 1);
    EXPECT_EQ(Where(b), (Position{8558, 2753}));

    b.Leg = 4;
    b.Top = 500;
    Ship(state, 1);
    EXPECT_EQ(Where(b), (Position{8520, 563.5}));
}

// In a turn the picture runs ahead of the leg: the first case shows Left on tick 88, while no lap
// in the Laps tests ends leg 2 before tick 94.
TEST_F(Course, PicturesSwapWhereTheTurnsBegin)
{
    struct Case {
        const char* name;
        int engine, boat, startDraw;
        std::vector<std::pair<int, Heading>> swaps; // tick, the picture it brings
    };
    const Case cases[] = {
        {"high first-turn line: heading down for one tick",
         10,
         10,
         16,
         {{85, Heading::Up}, {88, Heading::Left}, {163, Heading::Down}, {164, Heading::Right}}},
        {"low first-turn line: heading down until below 1600",
         10,
         1,
         1,
         {{85, Heading::Up}, {90, Heading::Left}, {202, Heading::Down}, {220, Heading::Right}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAll(c.engine, c.boat, c.startDraw);
        // The loop below runs while First is 0, and the previous case left its finisher there.
        state.Progress.First = 0;
        std::vector<std::pair<int, Heading>> swaps;
        Heading shown = boat(1).Picture;
        for (int tick = 1; state.Progress.First == 0 && tick < 1000; ++tick) {
            Ship(state, 1);
            if (boat(1).Picture != shown)
                swaps.emplace_back(tick, boat(1).Picture);
            shown = boat(1).Picture;
        }
        EXPECT_EQ(swaps, c.swaps);
    }
}

TEST_F(Course, BoatKeepsTheLastRacesPictureUntilTheStartStraightEnds)
{
    StartAll(10, 10, 16);
    // Has to come after StartAll, which sets the picture to Right.
    boat(2).Picture = Heading::Left;
    for (int tick = 1; tick <= 84; ++tick)
        Ship(state, 2);
    EXPECT_EQ(boat(2).Picture, Heading::Left);
    Ship(state, 2);
    EXPECT_EQ(boat(2).Picture, Heading::Up);
}

// The ticks, counted from the race start, on which one boat ended each leg.
struct Lap {
    int Lane = 0, Engine = 0, Boat = 0, StartDraw = 0;
    std::array<int, 6> LegEnd{}; // the tick on which leg 1 to 4 ended; [5] the finish
    double FurthestLeftInFirstTurn = 0;
};

// Runs lane's boat alone from the start line until it crosses the line.
Lap RunLap(GameState& state, int lane)
{
    Lap lap;
    lap.Lane = lane;
    lap.Engine = state.Card.Lanes[lane].EngineRating;
    lap.Boat = state.Card.Lanes[lane].BoatRating;
    // The lanes of one Track run in turn on the same state, so First would otherwise still name
    // the lane before.
    state.Progress.First = 0;
    state.Progress.Second = 0;
    const BoatState& b = state.Progress.Boats[lane];
    // A boat that does not finish within the limit leaves LegEnd[5] at 0, which Span then reports
    // as its low end.
    for (int tick = 1; tick <= 1000; ++tick) {
        // Read before the step, so the step that ends a leg counts toward that leg, for LegEnd and
        // for the furthest point of the turn alike.
        const int leg = b.Leg;
        Ship(state, lane);
        if (leg == 2)
            lap.FurthestLeftInFirstTurn = std::max(lap.FurthestLeftInFirstTurn, b.Left);
        if (b.Leg != leg)
            lap.LegEnd[leg] = tick;
        if (state.Progress.First == lane) {
            lap.LegEnd[5] = tick;
            break;
        }
    }
    return lap;
}

// Every lane over every engine rating, boat rating and start draw.
class Laps : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Ten engine ratings, ten boat ratings, 16 draws and six lanes make 9600 laps. When gtest
        // repeats the tests in one process the table is kept instead of growing by a second copy.
        if (!s_laps.empty())
            return;
        for (int e = 1; e <= 10; ++e) {
            for (int b = 1; b <= 10; ++b) {
                for (int r = 1; r <= 16; ++r) {
                    Track track;
                    track.StartAll(e, b, r);
                    for (int lane = 1; lane <= kLanes; ++lane) {
                        Lap lap = RunLap(track.state, lane);
                        lap.StartDraw = r;
                        s_laps.push_back(lap);
                    }
                }
            }
        }
    }

    // Callers have to ask for a combination that was run: ratings 1 to 10 and start draws 1 to 16.
    static const Lap& Find(int lane, int e, int b, int r)
    {
        auto it = std::find_if(s_laps.begin(), s_laps.end(), [&](const Lap& l) {
            return l.Lane == lane && l.Engine == e && l.Boat == b && l.StartDraw == r;
        });
        return *it;
    }

    // Lane 0 takes in all lanes. The low end starts at 100000, above any tick RunLap can record.
    static std::pair<int, int> Span(int legEnd, int lane = 0)
    {
        int lo = 100000, hi = 0;
        for (const Lap& l : s_laps) {
            if (lane != 0 && l.Lane != lane)
                continue;
            lo = std::min(lo, l.LegEnd[legEnd]);
            hi = std::max(hi, l.LegEnd[legEnd]);
        }
        return {lo, hi};
    }

    static std::vector<Lap> s_laps;
};

std::vector<Lap> Laps::s_laps;

TEST_F(Laps, FastestAndSlowestBoatsCrossOnTheirKnownTicks)
{
    EXPECT_EQ(Find(1, 10, 10, 16).LegEnd[5], 255);
    EXPECT_EQ(Find(6, 1, 1, 1).LegEnd[5], 414);
}

TEST_F(Laps, EachLaneFinishesWithinItsRange)
{
    // Slot 0 is padding, so that a lane number indexes the table directly.
    const std::pair<int, int> ranges[kLanes + 1] = {
        {0, 0}, {255, 387}, {257, 395}, {261, 401}, {265, 403}, {267, 410}, {270, 414},
    };
    for (int lane = 1; lane <= kLanes; ++lane)
        EXPECT_EQ(Span(5, lane), ranges[lane]) << "lane " << lane;
}

TEST_F(Laps, EachLegEndsWithinItsRange)
{
    EXPECT_EQ(Span(1), std::make_pair(85, 103));
    EXPECT_EQ(Span(2), std::make_pair(94, 160));
    EXPECT_EQ(Span(3), std::make_pair(163, 268));
    EXPECT_EQ(Span(4), std::make_pair(178, 301));
}

// Left grows through the first turn, so the greatest value comes from the step that ends it.
TEST_F(Laps, WeakBoatOnTheOuterLaneSwingsOffTheCourseInTheFirstTurn)
{
    EXPECT_EQ(Find(6, 2, 1, 1).FurthestLeftInFirstTurn, 10650);
}

} // namespace
} // namespace zelvaro::testing
