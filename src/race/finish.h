#pragma once

#include "common/game_state.h"

namespace zelvaro {

enum class FinishOutcome {
    NotCrossed, // the step goes on with its spray and wake
    StepEnds,   // the first finisher, in its finishing step and every later one
    RaceEnds,   // the second finisher: settled and the result shown
};

// Run by a leg-5 step right after its move.
FinishOutcome FinishTest(GameState& state, int lane);

} // namespace zelvaro
