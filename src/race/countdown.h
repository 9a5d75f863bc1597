#pragma once

#include "common/game_state.h"

namespace zelvaro {

// The Timer of Timer2, once a second while betting is open.
void CountdownTick(GameState& state);

} // namespace zelvaro
