/*
 * Prepares the main window's state for a race: clears the bets, builds the six lanes, derives the
 * exacta odds, puts boats and wake marks at their starting places and starts the countdown.
 * LoadMainWindow does this once with a fresh purse; a later NewRace keeps the coins. The timers
 * and the random source in the state must be set before either is called.
 */
#include "race_preparation.h"

#include "card/lane_builder.h"
#include "common/layout.h"
#include "common/number_text.h"

#include <algorithm>
#include <array>

namespace zelvaro {

namespace {

constexpr std::int64_t kStartingCoins = 10;
constexpr int kColumn1Width = 600;
constexpr int kLanePause = 100000;
constexpr int kLastLanePause = 10000;

struct GridHeading {
    int Row;
    int Column;
    const char* Text;
};

// Column 4's heading is written before column 3's.
constexpr std::array<GridHeading, 6> kHeadings = {{
    {0, 0, ""},
    {0, 1, "選手名"},
    {0, 2, "ﾗﾝｸ"},
    {0, 4, "ﾎﾞ-ﾄ"},
    {0, 3, "ｴﾝｼﾞﾝ"},
    {0, 5, "ｵｯｽﾞ"},
}};

// The vector runs from back to front. An item already present is erased first, so it never appears
// twice; an absent one is simply added, which lets the first preparation fill the list.
void MoveToBack(std::vector<CourseItem>& stacking, const CourseItem& item)
{
    auto it = std::find(stacking.begin(), stacking.end(), item);
    if (it != stacking.end())
        stacking.erase(it);
    stacking.insert(stacking.begin(), item);
}

void MoveToFront(std::vector<CourseItem>& stacking, const CourseItem& item)
{
    auto it = std::find(stacking.begin(), stacking.end(), item);
    if (it != stacking.end())
        stacking.erase(it);
    stacking.push_back(item);
}

} // namespace

void CountingPause(int n)
{
    // Each step stores to a volatile, so the compiler must keep every one.
    [[maybe_unused]] volatile int counter = 0;
    for (int i = 1; i <= n; ++i)
        counter = i;
}

// The coins are set before NewRace because it writes their text to the window.
void LoadMainWindow(GameState& state)
{
    state.Screen.Main.Loaded = true;
    state.Purse.Coins = kStartingCoins;
    NewRace(state);
}

void NewRace(GameState& state)
{
    MainWindowView& main = state.Screen.Main;

    main.QuitEnabled = true;
    main.AboutEnabled = true;

    state.Tallies = BetTallies{};
    main.Coins = NumberText(state.Purse.Coins);
    for (int lane = 1; lane <= kLanes; ++lane)
        main.WinTally[lane] = NumberText(state.Tallies.Win[lane]);
    for (int pair = 0; pair < kExactaPairs; ++pair)
        main.ExactaTally[pair] = NumberText(state.Tallies.Exacta[pair]);

    main.Grid.Column1Width = kColumn1Width;
    for (const GridHeading& h : kHeadings)
        WriteCell(main.Grid, h.Row, h.Column, h.Text);
    for (int lane = 1; lane <= kLanes; ++lane)
        WriteCell(main.Grid, lane, 0, std::to_string(lane) + "号艇");

    for (int lane = 1; lane <= kLanes; ++lane) {
        BuildLane(state, lane);
        CountingPause(lane < kLanes ? kLanePause : kLastLanePause);
    }

    state.Progress.Countdown = 20;
    state.Progress.SignalFrame = 0;

    // Needs the win odds of all lanes, so it follows the loop that builds them. Odds of 11 and 6
    // give 44 + 24 / 2 = 56 quarters, or 14. Win odds are whole halves, an even number of
    // quarters, so the division loses nothing.
    for (int pair = 0; pair < kExactaPairs; ++pair) {
        const ExactaPair p = ExactaPair::FromIndex(pair);
        const Odds first = state.Card.Lanes[p.First].WinOdds;
        const Odds second = state.Card.Lanes[p.Second].WinOdds;
        // first + second / 2, in quarters
        state.Card.Exacta[pair] = Odds::FromQuarters(first.Quarters + second.Quarters / 2);
    }
    for (int pair = 0; pair < kExactaPairs; ++pair)
        main.ExactaOdds[pair] = NumberText(state.Card.Exacta[pair]);

    state.Progress.First = 0;
    state.Progress.Second = 0;

    for (int lane = 1; lane <= kLanes; ++lane) {
        BoatState& boat = state.Progress.Boats[lane];
        boat.Top = kStartTop + kLaneSpacing * (lane - 1);
        boat.Left = 0;
    }

    // Commentary ticks can change this interval during a race, so the starting value is put back
    // each time.
    state.Timers.Commentary->SetInterval(kCommentaryStartMs);
    state.Timers.Countdown->SetEnabled(true);
    main.BetButtonsEnabled = true;
    ++state.RaceNumber;

    // Each mark goes behind those moved before it, so lane 1's mark 0 ends up frontmost among the
    // marks and lane 6's last mark rearmost.
    for (int mark = 0; mark < kWakeMarks; ++mark) {
        for (int lane = 1; lane <= kLanes; ++lane) {
            WakeMark& m = state.Progress.Boats[lane].Wake[mark];
            m.Left = kParkedMark;
            m.Top = kParkedMark;
            MoveToBack(main.Stacking, {CourseItem::Kind::WakeMark, lane, mark});
        }
    }
    // Moved last, the right flag ends up above the left one, and both above all other items.
    MoveToFront(main.Stacking, {CourseItem::Kind::LeftFlag, 0, 0});
    MoveToFront(main.Stacking, {CourseItem::Kind::RightFlag, 0, 0});

    for (int lane = 1; lane <= kLanes; ++lane) {
        state.Progress.Boats[lane].WakeIndex = 0;
        state.Progress.Boats[lane].WakeTick = 0;
    }
}

} // namespace zelvaro
