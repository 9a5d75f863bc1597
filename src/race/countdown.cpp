/*
 * Each tick writes the seconds left into the main status line and the about line, and the tick
 * that reaches 0 closes betting and hands over to the signal timer.
 */
#include "countdown.h"

#include "common/number_text.h"

namespace zelvaro {

namespace {

// Shown plus 3, so the seconds run 23 down to 0.
constexpr int kShownOffset = 3;

} // namespace

void CountdownTick(GameState& state)
{
    MainWindowView& main = state.Screen.Main;
    const int seconds = state.Progress.Countdown + kShownOffset;

    main.Status = "第" + NumberText(state.RaceNumber) + "競走締切" + NumberText(seconds) + "秒前";
    state.Screen.About.CountdownLine = "競走締切" + NumberText(seconds) + "秒前";

    if (seconds == 0) {
        main.BetButtonsEnabled = false;
        main.Status = "間もなくスタ－トです。";
        state.Timers.Countdown->SetEnabled(false);
        main.SignalVisible = true;
        state.Timers.Signal->SetEnabled(true);
    }

    // The zero tick arrives with the count at -3 and leaves it at -4.
    --state.Progress.Countdown;
}

} // namespace zelvaro
