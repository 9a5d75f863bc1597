/*
 * Spends one coin per press on a win or exacta tally and rewrites both shown numbers, or, with no
 * coin left, changes nothing but the no-coins prompt.
 */
#include "bets.h"

#include "common/number_text.h"

namespace zelvaro {

void PressBet(GameState& state, Bet bet)
{
    MainWindowView& main = state.Screen.Main;
    if (state.Purse.Coins <= 0) {
        state.Screen.Prompt.NoCoins = true;
        return;
    }
    if (bet.What == Bet::Kind::Win) {
        std::int64_t& tally = state.Tallies.Win[bet.Target];
        ++tally;
        main.WinTally[bet.Target] = NumberText(tally);
    } else {
        std::int64_t& tally = state.Tallies.Exacta[bet.Target];
        ++tally;
        main.ExactaTally[bet.Target] = NumberText(tally);
    }
    --state.Purse.Coins;
    main.Coins = NumberText(state.Purse.Coins);
}

} // namespace zelvaro
