/*
 * Puts boats a step or two short of the finish line, runs single race ticks and checks what a
 * crossing does. StartedRace scripts the lane draws, runs a virtual clock to the start and hands
 * out the game's live state, so a test can move boats by hand and let Step drive them. The first
 * crossing is recorded and put on the status line while the race goes on; the second stops the
 * race and commentary timers and shows the result. Lanes step in order, so the lane number settles
 * crossings within one tick.
 */
#include "common/layout.h"
#include "game/game.h"
#include "support/scripted_draws.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zelvaro::testing {
namespace {

// A game just past its race start. Boats are put on the home straight at
// once, so that they reach the line within a tick or two, long before the
// commentary's first tick. Every lane has engine 5: 95 twips a step on the
// home straight, 90 on the start straight.
struct StartedRace {
    // Declared ahead of game, which is built from clock and draws: members are initialised in the
    // order of their declaration.
    VirtualClock clock;
    ScriptedDraws draws;
    Game game{clock, draws};

    explicit StartedRace(std::array<int, kLanes> entries = {1, 1, 1, 1, 1, 1})
    {
        // The draws are queued before Start so that the card is made from them. The third argument
        // is the engine, the fourth the boat.
        for (int entry : entries)
            draws.QueueLane(entry, 1, 5, 5);
        game.Start();
        clock.Advance(kSplashMs + 24 * kCountdownMs + kSignalFirstMs);
        // EXPECT, not ASSERT: the fatal macros return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(state().Timers.Race->Enabled());
    }

    GameState& state() { return game.MutableState(); }
    BoatState& boat(int lane) { return state().Progress.Boats[lane]; }

    // Changes the leg and Left alone; height, picture and wake marks stay as the start left them.
    void Place(int lane, double left)
    {
        boat(lane).Leg = 5;
        boat(lane).Left = left;
    }

    void Step() { clock.Advance(kRaceTickMs); }

    std::string Announcement(int lane)
    {
        return std::to_string(lane) + "号艇" + state().Card.Lanes[lane].RacerName + "いま1着でゴ－ルイン";
    }
};

TEST(HomeStraight, FirstFinisherIsAnnouncedWithItsSurname)
{
    struct Case {
        int lane;
        std::array<int, kLanes> entries;
        double from;
        const char* status;
    };
    // Lane 5 tells the engines apart: at engine 5 it would go from 9760 to exactly 9855, which
    // does not yet count as crossing, so finishing in this step needs the higher speed.
    const Case cases[] = {
        {1, {1, 1, 1, 1, 1, 1}, 9800, "1号艇青木いま1着でゴ－ルイン"},
        {5, {1, 1, 1, 1, 77, 1}, 9760, "5号艇ピカ虫いま1着でゴ－ルイン"}, // the special racer: engine 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        StartedRace race(c.entries);
        race.Place(c.lane, c.from);
        // A cell that neither case expects, so the check below sees the cursor really move.
        race.state().Screen.Main.Grid.CurrentRow = 4;
        race.state().Screen.Main.Grid.CurrentColumn = 3;

        race.Step();
        const GameState& s = race.state();
        EXPECT_EQ(s.Progress.First, c.lane);
        EXPECT_EQ(s.Progress.Second, 0);
        EXPECT_EQ(s.Screen.Main.Status, c.status);
        EXPECT_EQ(s.Screen.Main.Grid.CurrentRow, c.lane);
        EXPECT_EQ(s.Screen.Main.Grid.CurrentColumn, 1);
        EXPECT_FALSE(s.Screen.Result.Visible);
        EXPECT_TRUE(s.Timers.Race->Enabled());
    }
}

TEST(HomeStraight, FirstFinisherDrivesOnWithoutWakeWork)
{
    StartedRace race;
    race.Place(3, 9800);
    BoatState& boat = race.boat(3);
    // Two steps are counted, so the next would lay a mark. The count then runs on to 6 without
    // falling back to 0, which shows that wake work is skipped and not merely late.
    boat.WakeTick = 2;
    race.state().Screen.Main.MarkPictures[3] = MarkPicture::Wake;
    const auto marks = boat.Wake;

    race.Step();
    ASSERT_EQ(race.state().Progress.First, 3);
    EXPECT_EQ(boat.Left, 9895);
    EXPECT_EQ(boat.WakeTick, 3) << "its wake mark would have come in this step";
    for (int tick = 2; tick <= 4; ++tick) {
        race.Step();
        EXPECT_EQ(boat.Left, 9800 + 95 * tick);
        EXPECT_EQ(boat.WakeTick, 2 + tick);
    }
    EXPECT_EQ(boat.Leg, 5);
    EXPECT_EQ(boat.WakeIndex, 0);
    for (int mark = 0; mark < kWakeMarks; ++mark) {
        EXPECT_EQ(boat.Wake[mark].Left, marks[mark].Left);
        EXPECT_EQ(boat.Wake[mark].Top, marks[mark].Top);
    }
    EXPECT_EQ(race.state().Screen.Main.MarkPictures[3], MarkPicture::Wake) << "no spray either";
    EXPECT_EQ(race.state().Progress.Second, 0);
    EXPECT_EQ(race.state().Screen.Main.Status, race.Announcement(3));
}

TEST(HomeStraight, BoatReachingTheLineExactlyHasNotCrossed)
{
    StartedRace race;
    race.Place(2, 9760);
    race.boat(2).WakeTick = 2;
    race.Step();
    // 9760 + 95 = 9855 is the line itself; a boat has to be past it, which takes the second step,
    // to 9950.
    EXPECT_EQ(race.boat(2).Left, kCourseWidth - kFinishMargin);
    EXPECT_EQ(race.state().Progress.First, 0);
    EXPECT_EQ(race.boat(2).Wake[0].Left, 9855 - 260) << "the step goes on to its wake mark";
    EXPECT_EQ(race.boat(2).WakeTick, 0);
    race.Step();
    EXPECT_EQ(race.state().Progress.First, 2);
}

TEST(HomeStraight, CrossingsInOneTickAreTakenInLaneOrderUntilTheSecond)
{
    struct Case {
        const char* name;
        std::vector<int> crossing; // from 9800 on the home straight
        int first, second;
    };
    const Case cases[] = {
        {"two boats", {2, 5}, 2, 5},
        {"three boats", {1, 3, 4}, 1, 3},
        {"all six", {1, 2, 3, 4, 5, 6}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedRace race({1, 2, 3, 4, 5, 6});
        for (int lane : c.crossing)
            race.Place(lane, 9800);
        const GameState& s = race.state();
        // A copy, while s keeps following the live state.
        const RaceProgress before = s.Progress;

        race.Step();
        EXPECT_EQ(s.Progress.First, c.first);
        EXPECT_EQ(s.Progress.Second, c.second);
        EXPECT_EQ(s.Screen.Main.Status, race.Announcement(c.first)) << "the second is not announced";
        EXPECT_FALSE(s.Timers.Race->Enabled());
        EXPECT_FALSE(s.Timers.Commentary->Enabled());
        EXPECT_TRUE(s.Timers.Signal->Enabled()) << "the signal stops itself";
        EXPECT_TRUE(s.Screen.Result.Visible);
        for (int lane = 1; lane <= kLanes; ++lane) {
            SCOPED_TRACE(lane);
            const BoatState& was = before.Boats[lane];
            const BoatState& is = s.Progress.Boats[lane];
            // The tick breaks off at the second finisher. With lanes 2 and 5 crossing, lanes 1 to
            // 5 have moved and lane 6 still stands where it was.
            EXPECT_EQ(is.Left != was.Left, lane <= c.second) << "moved in the last tick";
            EXPECT_EQ(is.WakeTick, was.WakeTick + (lane <= c.second ? 1 : 0));
        }

        const RaceProgress atEnd = s.Progress;
        race.clock.Advance(5000);
        for (int lane = 1; lane <= kLanes; ++lane)
            EXPECT_EQ(s.Progress.Boats[lane].Left, atEnd.Boats[lane].Left) << "nothing moves after the end";
    }
}

TEST(HomeStraight, LaterSecondFinisherEndsTheRaceUnannounced)
{
    StartedRace race;
    race.Place(1, 9800);
    // 9700 + 95 = 9795 is short of 9855 and the next step, to 9890, is past it, so the second
    // comes one tick after the first.
    race.Place(4, 9700);
    race.Step();
    ASSERT_EQ(race.state().Progress.First, 1);
    EXPECT_EQ(race.boat(4).Left, 9795);

    race.Step();
    const GameState& s = race.state();
    EXPECT_EQ(race.boat(1).Left, 9990) << "the first drives on";
    EXPECT_EQ(s.Progress.Second, 4);
    EXPECT_EQ(s.Screen.Main.Status, race.Announcement(1));
    EXPECT_TRUE(s.Screen.Result.Visible);
    EXPECT_FALSE(s.Timers.Race->Enabled());
    EXPECT_FALSE(s.Timers.Commentary->Enabled());
    EXPECT_EQ(race.boat(5).Left, 90) << "lanes above the second do not step in the last tick";
}

} // namespace
} // namespace zelvaro::testing
