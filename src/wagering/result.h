#pragma once

#include "common/game_state.h"

namespace zelvaro {

// Form2 made anew from its layout, hidden; the shell centres it.
void LoadResultDialog(GameState& state);

// Shows the result dialog, modal over every window of the game.
void ShowResult(GameState& state);

// The Click of the dialog's "O   K": game over on an empty purse, else the next race.
void ResultOk(GameState& state);

} // namespace zelvaro
