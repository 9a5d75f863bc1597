/*
 * Runs the start signal: the tick that finds frame 0 starts the race, and later ticks advance the
 * picture until the signal is hidden and its timer stopped. Starting the race draws turn lines for
 * each boat, puts the boats on leg 1 and sets the race and commentary timers going.
 */
#include "start_signal.h"

#include "common/layout.h"

namespace zelvaro {

namespace {

constexpr int kStartDraw = 16;
constexpr int kFirstTurnBase = 480;
constexpr int kSecondTurnBase = 2600;
constexpr int kLane6SecondTurnBase = 2500;

} // namespace

void RaceStart(GameState& state)
{
    MainWindowView& main = state.Screen.Main;
    main.QuitEnabled = false;
    main.AboutEnabled = false;

    for (int lane = 1; lane <= kLanes; ++lane) {
        const int r = DrawNumber(*state.Random, kStartDraw);
        const int boat = state.Card.Lanes[lane].BoatRating;
        BoatState& b = state.Progress.Boats[lane];
        // With r 3 and boat 5 this is 150 + 480 = 630, and the second line is 75 + 2600 = 2675, or
        // 2575 for lane 6.
        b.FirstTurnLine = 10 * r * boat + kFirstTurnBase;
        b.SecondTurnLine = 5 * r * boat + (lane == kLanes ? kLane6SecondTurnBase : kSecondTurnBase);
    }
    for (int lane = 1; lane <= kLanes; ++lane)
        state.Progress.Boats[lane].Leg = 1;

    state.Timers.Race->SetEnabled(true);
    state.Commentary.Phase = 0;
    state.Timers.Commentary->SetEnabled(true);
}

void SignalTick(GameState& state)
{
    MainWindowView& main = state.Screen.Main;
    if (state.Progress.SignalFrame == 0) {
        main.Status = "各艇一斉にスタートしました。";
        RaceStart(state);
        state.Timers.Signal->SetInterval(kSignalMs);
    }

    ++state.Progress.SignalFrame;
    if (state.Progress.SignalFrame == kSignalFrames) {
        main.SignalVisible = false;
        state.Timers.Signal->SetEnabled(false);
        main.SignalPicture = 0;
        // Frame 7 has no picture, so it must not reach the assignment below.
        return;
    }
    main.SignalPicture = state.Progress.SignalFrame;
}

} // namespace zelvaro
