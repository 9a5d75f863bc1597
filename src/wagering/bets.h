#pragma once

#include "common/game_state.h"

namespace zelvaro {

// One of the 36 bet buttons: a win bet on a lane or an exacta bet on a pair.
struct Bet {
    enum class Kind { Win, Exacta };
    Kind What = Kind::Win;
    int Target = 1; // the lane 1 to 6, or the pair index 0 to 29

    static constexpr Bet Win(int lane) { return Bet{Kind::Win, lane}; }
    static constexpr Bet Exacta(int pair) { return Bet{Kind::Exacta, pair}; }
    friend constexpr bool operator==(Bet, Bet) = default;
};

inline constexpr int kBetButtons = 36;

// Command2 to Command7 bet on lanes 1 to 6, Command8 to Command37 on pairs 0 to 29.
constexpr int CommandNumber(Bet bet)
{
    return bet.What == Bet::Kind::Win ? 1 + bet.Target : 8 + bet.Target;
}
constexpr Bet BetOfCommand(int command)
{
    return command <= 7 ? Bet::Win(command - 1) : Bet::Exacta(command - 8);
}
// Label4 to Label9 for the lanes, Label11 to Label40 for the pairs.
constexpr int TallyLabelNumber(Bet bet)
{
    return bet.What == Bet::Kind::Win ? 3 + bet.Target : 11 + bet.Target;
}

// The Click of a bet button.
void PressBet(GameState& state, Bet bet);

} // namespace zelvaro
