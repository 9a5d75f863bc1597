#pragma once

#include "common/game_state.h"

#include <string_view>

namespace zelvaro {

// Pays the winning bets into the purse and fills the result dialog.
void Defo(GameState& state);

// "勝者   1号艇 " for lane 1 (one blank after 艇), none after it for the others.
std::string_view WinnerText(int lane);

} // namespace zelvaro
