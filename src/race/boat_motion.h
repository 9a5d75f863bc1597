#pragma once

#include "common/game_state.h"

namespace zelvaro {

enum class StepEnd { Continue, RaceOver };

// The Timer of Timer3: one step of every boat, lane 1 first, until a step
// records the second finisher.
void RaceTick(GameState& state);

// Ship1 to Ship6: one step of one lane's boat.
StepEnd Ship(GameState& state, int lane);

} // namespace zelvaro
