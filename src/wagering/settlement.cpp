/*
 * Settles a finished race from its first and second lanes: it writes the result dialog's texts,
 * selects the winner's surname cell and adds both payouts to the purse.
 */
#include "settlement.h"

#include "common/number_text.h"
#include "wagering/result.h"

#include <array>

namespace zelvaro {

std::string_view WinnerText(int lane)
{
    static constexpr std::array<std::string_view, kLanes + 1> kTexts = {
        "", "勝者   1号艇 ", "勝者   2号艇", "勝者   3号艇", "勝者   4号艇", "勝者   5号艇", "勝者   6号艇",
    };
    // Lane 0 gives an empty text; a lane outside 0 to 6 makes at() throw.
    return kTexts.at(static_cast<std::size_t>(lane));
}

void Defo(GameState& state)
{
    // Loading replaces the whole view, so it has to come before the first text is written.
    if (!state.Screen.Result.Loaded)
        LoadResultDialog(state);

    ResultView& dialog = state.Screen.Result;
    const int k = state.Progress.First;
    const int j = state.Progress.Second;
    const LaneEntry& winner = state.Card.Lanes[k];
    // The order of the lanes counts: 1-2 is pair 0, while 2-1 is pair 5.
    const int pair = ExactaPair{k, j}.Index();

    dialog.Heading = "第" + NumberText(state.RaceNumber) + "競走結果";
    SelectSurnameCell(state.Screen.Main.Grid, k);
    dialog.Winner = std::string(WinnerText(k)) + winner.RacerName;
    dialog.WinLane = NumberText(std::int64_t{k});
    dialog.FirstLane = NumberText(std::int64_t{k});
    dialog.SecondLane = NumberText(std::int64_t{j});
    dialog.WinOdds = NumberText(winner.WinOdds);
    // The tallies stay as they are, so a second run would pay the same bets again.
    state.Purse.Coins = AddPayout(state.Purse.Coins, state.Tallies.Win[k], winner.WinOdds);
    dialog.ExactaOdds = NumberText(state.Card.Exacta[pair]);
    state.Purse.Coins = AddPayout(state.Purse.Coins, state.Tallies.Exacta[pair], state.Card.Exacta[pair]);
}

} // namespace zelvaro
