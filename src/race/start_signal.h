#pragma once

#include "common/game_state.h"

namespace zelvaro {

inline constexpr int kSignalFrames = 7; // Image32 elements 0 to 6

// The Timer of Timer1: the start-signal clock, seven ticks a race.
void SignalTick(GameState& state);

// The Click of the hidden START button Command1, run only by the first signal tick.
void RaceStart(GameState& state);

} // namespace zelvaro
