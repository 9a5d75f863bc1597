#pragma once

#include "common/game_state.h"

#include <string_view>

namespace zelvaro {

// Entry1 to Entry6: draws lane's racer, grade and ratings, computes its win
// odds and writes its row of the race card.
void BuildLane(GameState& state, int lane);

// (10 - (engine / 2 + boat / 2)) x grade, exactly.
Odds WinOddsFor(int grade, int engineRating, int boatRating);
std::string_view GradeLetter(int grade);
std::string_view RatingMark(int rating);

} // namespace zelvaro
