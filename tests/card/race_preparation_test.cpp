/*
 * Checks what preparing a race resets, what it shows and what it has to leave alone. The first
 * race is reached through the game's start, later ones by calling NewRace on the live state.
 * Scripted draws are queued before the preparation that uses them, and expected odds follow from
 * them by hand. For a later race, FinishRace first moves the values off their starting point, so
 * that a forgotten reset shows. The last test runs on real draws and checks a frequency instead of
 * exact values.
 */
#include "card/race_preparation.h"

#include "card/rosters.h"

#include "common/number_text.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zelvaro {
namespace {

using testing::GameFixture;

// The fields stand in the order QueueLane takes them, since the tables below fill them by
// position.
struct LaneDraws {
    int entry, grade, engine, boat;
};
using CardDraws = std::array<LaneDraws, kLanes>; // lanes 1 to 6

CourseItem Mark(int lane, int mark)
{
    return {CourseItem::Kind::WakeMark, lane, mark};
}
CourseItem Boat(int lane)
{
    // Only wake marks use the last number; it stays 0 for a boat, and the signal and flags have 0
    // for the lane too.
    return {CourseItem::Kind::Boat, lane, 0};
}
const CourseItem kSignal{CourseItem::Kind::Signal, 0, 0};
const CourseItem kLeftFlag{CourseItem::Kind::LeftFlag, 0, 0};
const CourseItem kRightFlag{CourseItem::Kind::RightFlag, 0, 0};

// The marks as a preparation leaves them, back to front: the mark sent back
// last, lane 6's mark 4, lowest; lane 1's mark 0 the highest of them.
std::vector<CourseItem> ParkedMarks()
{
    // Mark m of lane n ends up at index (4 - m) * 6 + (6 - n): lane 6's mark 4 at 0, lane 3's mark
    // 2 at 15 and lane 1's mark 0 at 29.
    std::vector<CourseItem> marks;
    for (int mark = kWakeMarks - 1; mark >= 0; --mark) {
        for (int lane = kLanes; lane >= 1; --lane)
            marks.push_back(Mark(lane, mark));
    }
    return marks;
}

class RacePreparation : public GameFixture {
protected:
    void QueueLanes(const CardDraws& card)
    {
        // Lane 1 is queued first because a preparation builds the lanes in rising order, taking
        // four draws for each.
        for (const LaneDraws& d : card)
            draws.QueueLane(d.entry, d.grade, d.engine, d.boat);
    }
    // The odds label of the pair "first-second".
    const std::string& OddsLabel(int first, int second) const
    {
        // The pairs run 1-2 at 0, 2-1 at 5 and up to 6-5 at 29.
        return screen().Main.ExactaOdds[static_cast<std::size_t>(ExactaPair{first, second}.Index())];
    }
    // Skips the result dialog, so a test can prepare a race from whatever state it has set up.
    void PrepareNext() { NewRace(game.MutableState()); }
};

TEST_F(RacePreparation, FirstRaceShowsTenCoinsAndZeroTallies)
{
    StartToMainWindow();
    // Counts from 0 before the start, so 1 means exactly one preparation has run.
    EXPECT_EQ(state().RaceNumber, 1);
    EXPECT_EQ(state().Purse.Coins, 10);
    EXPECT_EQ(screen().Main.Coins, "10");
    for (int lane = 1; lane <= kLanes; ++lane) {
        EXPECT_EQ(state().Tallies.Win[lane], 0);
        // The number and its text are stored apart, so both are checked; a reset of one alone
        // would leave the window showing old bets.
        EXPECT_EQ(screen().Main.WinTally[lane], "0") << lane;
    }
    for (int pair = 0; pair < kExactaPairs; ++pair) {
        EXPECT_EQ(state().Tallies.Exacta[pair], 0);
        EXPECT_EQ(screen().Main.ExactaTally[pair], "0") << pair;
    }
}

TEST_F(RacePreparation, WritesTheHeadingsAndLaneLabels)
{
    StartToMainWindow();
    const GridView& grid = screen().Main.Grid;
    EXPECT_EQ(grid.Column1Width, 600);
    EXPECT_EQ(grid.Cells[0][0], "");
    EXPECT_EQ(grid.Cells[0][1], "選手名");
    // Half-width katakana with the voiced mark on its own, and an ASCII
    // hyphen-minus in the boat heading; spelt as code points to pin the forms.
    EXPECT_EQ(grid.Cells[0][2], "\uFF97\uFF9D\uFF78");             // ﾗﾝｸ
    EXPECT_EQ(grid.Cells[0][3], "\uFF74\uFF9D\uFF7C\uFF9E\uFF9D"); // ｴﾝｼﾞﾝ
    EXPECT_EQ(grid.Cells[0][4], "\uFF8E\uFF9E-\uFF84");            // ﾎﾞ-ﾄ
    EXPECT_EQ(grid.Cells[0][5], "\uFF75\uFF6F\uFF7D\uFF9E");       // ｵｯｽﾞ
    // The empty first text only makes the lane the index.
    const char* const labels[] = {"", "1号艇", "2号艇", "3号艇", "4号艇", "5号艇", "6号艇"};
    for (int lane = 1; lane <= kLanes; ++lane)
        EXPECT_EQ(grid.Cells[lane][0], labels[lane]);
}

TEST_F(RacePreparation, DrawsTheLanesInOrderEndingOnLaneSixBoatCell)
{
    // Each lane gets its own surname and odds, so a mixed-up order shows: lane 2 is (10 - 5.5) * 2
    // = 9, lane 3 is (10 - 2.5) * 3 = 22.5 and lane 5 is 10 - 3.5 = 6.5.
    QueueLanes(
        {{{1, 1, 10, 10}, {12, 2, 5, 6}, {2, 3, 2, 3}, {67, 4, 1, 1}, {50, 1, 3, 4}, {101, 1, 9, 10}}});
    StartToMainWindow();
    EXPECT_EQ(draws.Pending(), 0u);
    // Six lanes with four draws each, every draw after a reseed.
    EXPECT_EQ(draws.Reseeds(), 24);
    const GridView& grid = screen().Main.Grid;
    const char* const names[] = {"", "青木", "飯島", "大原", "本田", "滝本", "和田"};
    const char* const odds[] = {"", "0", "9", "22.5", "36", "6.5", "0.5"};
    for (int lane = 1; lane <= kLanes; ++lane) {
        EXPECT_EQ(grid.Cells[lane][1], names[lane]) << lane;
        EXPECT_EQ(grid.Cells[lane][5], odds[lane]) << lane;
    }
    // The cell left current by the last lane built, which proves that lane 6 came last.
    EXPECT_EQ(grid.CurrentRow, 6);
    EXPECT_EQ(grid.CurrentColumn, 4);
}

TEST_F(RacePreparation, ShowsEachExactaAsFirstLanesOddsPlusHalfTheSeconds)
{
    struct Case {
        const char* what;
        CardDraws card;
        std::vector<std::pair<std::pair<int, int>, const char*>> shown;
    };
    // The first lane counts in full and the second by half, so the two orders of a pair differ:
    // with 6.5 and 9, 1-2 is 6.5 + 4.5 = 11 and 2-1 is 9 + 3.25 = 12.25. With the special racer's
    // 2015 in lane 5, 5-1 is 2015 + 3.25 = 2018.25 and 1-5 is 6.5 + 1007.5 = 1014.
    const Case cases[] = {
        {"6.5 and 9 in lanes 1 and 2; 0, 0.5 and 0 in lanes 3, 4 and 6",
         {{{1, 1, 3, 4}, {1, 1, 1, 1}, {1, 1, 10, 10}, {1, 1, 9, 10}, {1, 2, 5, 6}, {1, 4, 10, 10}}},
         {{{1, 2}, "11"},
          {{2, 1}, "12.25"},
          {{3, 4}, "0.25"},
          {{4, 3}, "0.5"},
          {{3, 6}, "0"},
          {{6, 3}, "0"},
          {{5, 1}, "12.25"}}},
        {"the special racer in lane 5",
         {{{1, 1, 3, 4}, {1, 1, 1, 1}, {1, 1, 10, 10}, {1, 1, 9, 10}, {77, 4, 1, 1}, {1, 4, 1, 1}}},
         {{{5, 1}, "2018.25"},
          {{1, 5}, "1014"},
          {{5, 3}, "2015"},
          {{3, 5}, "1007.5"},
          {{5, 6}, "2033"},
          {{6, 5}, "1043.5"},
          {{5, 2}, "2019.5"},
          {{4, 5}, "1008"}}},
    };
    for (const Case& c : cases) {
        // Queued before either branch, since both the start and NewRace draw the card at once.
        QueueLanes(c.card);
        // The first case gets its race from the game's start; the second reuses the running game.
        if (state().RaceNumber == 0)
            StartToMainWindow();
        else
            PrepareNext();
        for (const auto& [pair, text] : c.shown)
            EXPECT_EQ(OddsLabel(pair.first, pair.second), text)
                << c.what << ": " << pair.first << "-" << pair.second;
    }
}

TEST_F(RacePreparation, PutsEveryPairsOddsInItsOwnLabel)
{
    // Six different win odds, so a label showing another pair's odds shows.
    QueueLanes({{{1, 1, 9, 10}, {1, 1, 8, 8}, {1, 1, 5, 6}, {1, 1, 3, 3}, {1, 1, 1, 1}, {1, 4, 1, 1}}});
    StartToMainWindow();
    // The win odds of the six lanes queued above, by lane. Lane 6 has the same ratings as lane 5
    // but grade 4, hence 36 instead of 9.
    const double win[] = {0, 0.5, 2, 4.5, 7, 9, 36};
    // Counts the labels by itself, without ExactaPair::Index, so the index order is checked as
    // well: 1-2 is slot 0 and 2-1, after the five pairs led by lane 1, is slot 5.
    int slot = 0;
    for (int first = 1; first <= kLanes; ++first) {
        for (int second = 1; second <= kLanes; ++second) {
            if (second == first)
                continue;
            const Odds odds = state().Card.Exacta[static_cast<std::size_t>(slot)];
            // All these sums are multiples of 0.25, which doubles hold exactly.
            EXPECT_EQ(odds.AsDouble(), win[first] + win[second] / 2) << first << "-" << second;
            EXPECT_EQ(screen().Main.ExactaOdds[static_cast<std::size_t>(slot)], NumberText(odds))
                << first << "-" << second;
            ++slot;
        }
    }
}

TEST_F(RacePreparation, PutsTheBoatsOnTheStartLineAndParksTheWake)
{
    StartToMainWindow();
    const RaceProgress& p = state().Progress;
    EXPECT_EQ(p.Countdown, 20);
    EXPECT_EQ(p.SignalFrame, 0);
    EXPECT_EQ(p.First, 0);
    EXPECT_EQ(p.Second, 0);
    for (int lane = 1; lane <= kLanes; ++lane) {
        const BoatState& b = p.Boats[lane];
        // The lanes lie 240 apart, from 2880 for lane 1 to 4080 for lane 6.
        EXPECT_EQ(b.Top, 2880 + 240 * (lane - 1)) << lane;
        EXPECT_EQ(b.Left, 0) << lane;
        EXPECT_EQ(b.Picture, Heading::Right) << lane;
        EXPECT_EQ(b.WakeIndex, 0) << lane;
        EXPECT_EQ(b.WakeTick, 0) << lane;
        for (int mark = 0; mark < kWakeMarks; ++mark) {
            // Every mark is parked on the same spot, whatever its lane or number.
            EXPECT_EQ(b.Wake[mark].Left, -500) << lane << "/" << mark;
            EXPECT_EQ(b.Wake[mark].Top, -500) << lane << "/" << mark;
        }
    }
}

TEST_F(RacePreparation, StacksTheMarksAtTheBackAndTheFlagsInFront)
{
    StartToMainWindow();
    const std::vector<CourseItem>& stack = screen().Main.Stacking;
    const std::vector<CourseItem> marks = ParkedMarks();
    // Thirty marks, six boats, then the signal and two flags. The size has to hold before the
    // comparison below reads thirty items from the stack.
    ASSERT_EQ(stack.size(), 30u + 6u + 3u);
    EXPECT_TRUE(std::equal(marks.begin(), marks.end(), stack.begin()));
    EXPECT_EQ(stack[stack.size() - 2], kLeftFlag);
    EXPECT_EQ(stack.back(), kRightFlag);
}

TEST_F(RacePreparation, OpensBettingWithTheCountdownRunningAndTheCommentaryOff)
{
    StartToMainWindow();
    const MainWindowView& main = screen().Main;
    EXPECT_TRUE(main.BetButtonsEnabled);
    EXPECT_TRUE(main.QuitEnabled);
    EXPECT_TRUE(main.AboutEnabled);
    EXPECT_TRUE(state().Timers.Countdown->Enabled());
    EXPECT_EQ(state().Timers.Countdown->Interval(), 1000);
    // The commentary's interval is set although its timer stays off until later.
    EXPECT_EQ(state().Timers.Commentary->Interval(), 1600);
    EXPECT_FALSE(state().Timers.Commentary->Enabled());
    EXPECT_FALSE(state().Timers.Race->Enabled());
    EXPECT_FALSE(state().Timers.Signal->Enabled());
    // The countdown is the only one of the four timers running, so the next thing due on the clock
    // is its first tick.
    EXPECT_EQ(clock.NextDue(), clock.Now() + 1000);
}

// A state as a finished race leaves it, with every value off its start.
void FinishRace(GameState& s)
{
    // Neither the starting 10 nor 0, so a purse that is reset instead of carried over shows.
    s.Purse.Coins = 57;
    for (int lane = 1; lane <= kLanes; ++lane) {
        s.Tallies.Win[lane] = lane;
        s.Screen.Main.WinTally[lane] = std::to_string(lane);
        BoatState& b = s.Progress.Boats[lane];
        // The leg, picture and turn lines are not the preparation's to reset; the test of what it
        // leaves alone looks for these values afterwards.
        b.Leg = 5;
        b.Left = 9000.5;
        b.Top = 3100 + lane;
        b.Picture = lane % 2 == 0 ? Heading::Up : Heading::Down;
        b.FirstTurnLine = 1000 + lane;
        b.SecondTurnLine = 3000 + lane;
        b.WakeIndex = 3;
        b.WakeTick = 2;
        for (WakeMark& m : b.Wake)
            m = {8000, 3000};
    }
    for (int pair = 0; pair < kExactaPairs; ++pair) {
        // One is added so that pair 0 does not start out with the 0 it should be reset to.
        s.Tallies.Exacta[pair] = pair + 1;
        s.Screen.Main.ExactaTally[pair] = std::to_string(pair + 1);
        s.Screen.Main.ExactaOdds[pair] = "old";
    }
    for (auto& row : s.Screen.Main.Grid.Cells) {
        for (std::string& cell : row)
            cell = "old";
    }
    s.Screen.Main.Grid.Column1Width = 0;
    s.Progress.Countdown = -4;
    s.Progress.SignalFrame = 7;
    s.Progress.First = 3;
    s.Progress.Second = 5;
    s.Screen.Main.BetButtonsEnabled = false;
    s.Screen.Main.QuitEnabled = false;
    s.Screen.Main.AboutEnabled = false;
    s.Timers.Countdown->SetEnabled(false);
    s.Timers.Race->SetEnabled(false);
    s.Timers.Commentary->SetEnabled(false);
    // Both intervals differ on purpose: a preparation sets the commentary's back to 1600 but has
    // to keep the signal's 350.
    s.Timers.Commentary->SetInterval(2000);
    s.Timers.Signal->SetEnabled(false);
    s.Timers.Signal->SetInterval(350);
    // The race brought marks to the front and the flags are somewhere behind.
    std::vector<CourseItem>& stack = s.Screen.Main.Stacking;
    // Needs the full stack of 39 from an earlier preparation. The thirty marks move to the front
    // end, which leaves the boats at 0 to 5, the signal at 6 and the flags at 7 and 8.
    std::rotate(stack.begin(), stack.begin() + 30, stack.end());
}

TEST_F(RacePreparation, LaterRaceShowsThePurseAndResetsWhatItOwns)
{
    StartToMainWindow();
    GameState& s = game.MutableState();
    FinishRace(s);
    // Lanes 1 and 2 have odds of 6.5 and 9 again, which give the 11 and 12.25 expected below.
    QueueLanes({{{1, 1, 3, 4}, {1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {4, 1, 1, 1}, {5, 1, 1, 1}}});
    // Read before the preparation, so the first countdown tick is measured from its start.
    const std::int64_t now = clock.Now();
    PrepareNext();

    EXPECT_EQ(state().RaceNumber, 2);
    EXPECT_EQ(state().Purse.Coins, 57);
    // The winnings are in the purse already; the preparation has to show them, not change them.
    EXPECT_EQ(screen().Main.Coins, "57");
    for (int lane = 1; lane <= kLanes; ++lane) {
        EXPECT_EQ(state().Tallies.Win[lane], 0);
        EXPECT_EQ(screen().Main.WinTally[lane], "0");
        const BoatState& b = state().Progress.Boats[lane];
        EXPECT_EQ(b.Top, 2880 + 240 * (lane - 1));
        EXPECT_EQ(b.Left, 0);
        EXPECT_EQ(b.WakeIndex, 0);
        EXPECT_EQ(b.WakeTick, 0);
        for (const WakeMark& m : b.Wake) {
            EXPECT_EQ(m.Left, -500);
            EXPECT_EQ(m.Top, -500);
        }
    }
    for (int pair = 0; pair < kExactaPairs; ++pair) {
        EXPECT_EQ(state().Tallies.Exacta[pair], 0);
        EXPECT_EQ(screen().Main.ExactaTally[pair], "0");
    }
    EXPECT_EQ(OddsLabel(1, 2), "11");
    EXPECT_EQ(OddsLabel(2, 1), "12.25");

    const GridView& grid = screen().Main.Grid;
    EXPECT_EQ(grid.Column1Width, 600);
    // This cell held "old" before, so the empty corner is written anew for each race.
    EXPECT_EQ(grid.Cells[0][0], "");
    EXPECT_EQ(grid.Cells[0][1], "選手名");
    EXPECT_EQ(grid.Cells[3][0], "3号艇");
    EXPECT_EQ(grid.Cells[1][1], "青木");

    const RaceProgress& p = state().Progress;
    EXPECT_EQ(p.Countdown, 20);
    EXPECT_EQ(p.SignalFrame, 0);
    EXPECT_EQ(p.First, 0);
    EXPECT_EQ(p.Second, 0);

    EXPECT_TRUE(screen().Main.BetButtonsEnabled);
    EXPECT_TRUE(screen().Main.QuitEnabled);
    EXPECT_TRUE(screen().Main.AboutEnabled);
    EXPECT_EQ(state().Timers.Commentary->Interval(), 1600);
    EXPECT_FALSE(state().Timers.Commentary->Enabled());
    // Betting's first tick comes one countdown interval after the preparation.
    EXPECT_TRUE(state().Timers.Countdown->Enabled());
    EXPECT_EQ(clock.NextDue(), now + 1000);

    const std::vector<CourseItem>& stack = screen().Main.Stacking;
    const std::vector<CourseItem> marks = ParkedMarks();
    // The indexes 37 and 38 and the ranges below rely on this size.
    ASSERT_EQ(stack.size(), 39u);
    EXPECT_TRUE(std::equal(marks.begin(), marks.end(), stack.begin()));
    // The boats and the signal keep their order between the marks and the flags.
    const std::vector<CourseItem> middle = {Boat(1), Boat(2), Boat(3), Boat(4), Boat(5), Boat(6), kSignal};
    // These seven took up indexes 0 to 6 after the rotation; sending the marks back lifts them to
    // 30 to 36 without reordering them.
    EXPECT_TRUE(std::equal(middle.begin(), middle.end(), stack.begin() + 30));
    EXPECT_EQ(stack[37], kLeftFlag);
    EXPECT_EQ(stack[38], kRightFlag) << "the right flag line lies on top";
}

TEST_F(RacePreparation, LeavesTheRaceStartsAndTheCommentarysStateAlone)
{
    StartToMainWindow();
    GameState& s = game.MutableState();
    FinishRace(s);
    s.Commentary.Phase = 11;
    // Each lane gets a value of its own, so swapped entries would show as well as cleared ones.
    for (int lane = 1; lane <= kLanes; ++lane) {
        s.Commentary.Sample[lane] = lane * 1.5;
        s.Commentary.Ranked[lane] = 10 - lane;
    }
    s.Screen.Main.Status = "1号艇 青木 1着!";
    s.Screen.Main.SignalVisible = true;
    s.Screen.Main.SignalPicture = 5;
    s.Screen.About.CountdownLine = "競走締切0秒前";
    // FinishRace switched these three timers off. They are switched on here so that a preparation
    // which stops one of them is noticed.
    s.Timers.Signal->SetEnabled(true);
    s.Timers.Race->SetEnabled(true);
    s.Timers.Commentary->SetEnabled(true);
    // A copy, because s refers to the live state that the preparation works on.
    const CommentaryState commentary = s.Commentary;

    PrepareNext();

    for (int lane = 1; lane <= kLanes; ++lane) {
        const BoatState& b = state().Progress.Boats[lane];
        EXPECT_EQ(b.Leg, 5) << lane;
        // The start line test expects boats heading right, but that is their state at the game's
        // start; a later preparation keeps the heading they finished with.
        EXPECT_EQ(b.Picture, lane % 2 == 0 ? Heading::Up : Heading::Down) << lane;
        EXPECT_EQ(b.FirstTurnLine, 1000 + lane) << lane;
        EXPECT_EQ(b.SecondTurnLine, 3000 + lane) << lane;
        EXPECT_EQ(state().Commentary.Sample[lane], commentary.Sample[lane]) << lane;
        EXPECT_EQ(state().Commentary.Ranked[lane], commentary.Ranked[lane]) << lane;
    }
    EXPECT_EQ(state().Commentary.Phase, 11);
    EXPECT_EQ(screen().Main.Status, "1号艇 青木 1着!");
    EXPECT_TRUE(screen().Main.SignalVisible);
    EXPECT_EQ(screen().Main.SignalPicture, 5);
    EXPECT_EQ(screen().About.CountdownLine, "競走締切0秒前");
    EXPECT_TRUE(state().Timers.Signal->Enabled());
    EXPECT_EQ(state().Timers.Signal->Interval(), 350);
    EXPECT_TRUE(state().Timers.Race->Enabled());
    EXPECT_TRUE(state().Timers.Commentary->Enabled());
}

TEST(RacePreparationOnTheClock, ALanesTwoRatingsAreEqualAboutOneTimeInTen)
{
    // The game holds on to the clock and the source, so both are declared before it and outlive
    // it.
    testing::VirtualClock clock;
    ClockSeededSource source;
    Game game{clock, source};
    game.Start();
    // Long enough for the start-up chain to reach the first race, which the next line confirms
    // before the loop relies on it.
    clock.Advance(1500);
    ASSERT_EQ(game.State().RaceNumber, 1);

    // Each preparation counts its pauses for real, so keep the number modest.
    constexpr int kPreparations = 300;
    int equal = 0;
    int pairs = 0;
    for (int race = 0; race < kPreparations; ++race) {
        NewRace(game.MutableState());
        for (int lane = 1; lane <= kLanes; ++lane) {
            const LaneEntry& e = game.State().Card.Lanes[lane];
            // The special racer's two ratings are equal by rule, not by chance, and would raise
            // the count.
            if (lane == kSpecialLane && game.State().SpecialRacer)
                continue; // fixed at 10 and 10
            equal += e.EngineRating == e.BoatRating ? 1 : 0;
            ++pairs;
        }
    }
    // About 178 expected of about 1780 pairs; 5 % to 15 % is several deviations wide.
    EXPECT_GT(equal, pairs / 20);
    // For 1780 pairs the limits are 89 and 267. Two ratings taken from one and the same draw would
    // be equal every time and break the upper one. Multiplying before dividing matters, as 3 / 20
    // alone is 0 in whole numbers.
    EXPECT_LT(equal, pairs * 3 / 20);
}

} // namespace
} // namespace zelvaro
