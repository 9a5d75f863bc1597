#pragma once

#include "common/game_state.h"

namespace zelvaro {

// Form1's Load: fills the purse and prepares race 1 (placing the window is the
// shell's, which knows the screen and the frame).
void LoadMainWindow(GameState& state);

// Prepares the next race and opens its betting.
void NewRace(GameState& state);

// Counts from 1 to n and does nothing else: the pause between two lanes' draws.
void CountingPause(int n);

} // namespace zelvaro
