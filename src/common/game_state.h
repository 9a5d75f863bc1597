#pragma once

#include "draw_number.h"
#include "game_timer.h"
#include "records.h"
#include "view.h"

#include <cstdint>

namespace zelvaro {

// The main window's four timers and the splash window's one.
struct GameTimers {
    GameTimer* Splash = nullptr;     // Form3 Timer1
    GameTimer* Signal = nullptr;     // Form1 Timer1, start signal
    GameTimer* Countdown = nullptr;  // Form1 Timer2, betting countdown
    GameTimer* Race = nullptr;       // Form1 Timer3, race tick
    GameTimer* Commentary = nullptr; // Form1 Timer4
};

// Everything one run of the game knows; the subsystems read and write it
// directly, one event at a time.
struct GameState {
    RaceCard Card;
    BetTallies Tallies;
    CoinPurse Purse;
    std::int64_t RaceNumber = 0;
    RaceProgress Progress;
    CommentaryState Commentary;
    bool SpecialRacer = false; // lane 5's build only

    View Screen;
    GameTimers Timers;
    UniformSource* Random = nullptr;
};

// A grid cell is written by selecting its row, then its column.
inline void WriteCell(GridView& grid, int row, int column, std::string text)
{
    grid.CurrentRow = row;
    grid.CurrentColumn = column;
    grid.Cells[row][column] = std::move(text);
}

// A racer's surname cell becomes the current cell before the surname is shown.
inline void SelectSurnameCell(GridView& grid, int lane)
{
    grid.CurrentColumn = 1;
    grid.CurrentRow = lane;
}

} // namespace zelvaro
