#pragma once

#include "common/game_state.h"

namespace zelvaro {

// Ana, run by every tick of the commentary timer Timer4.
void Ana(GameState& state);

// Puts six lane values into slots 1 to 6, best first, by insertion in lane
// order: a value moves ahead only past values it strictly beats.
PerLane<double> RankValues(const PerLane<double>& values, bool greatestFirst);

} // namespace zelvaro
