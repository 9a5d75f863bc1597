/*
 * Opens, shows and dismisses the result dialog by resetting its view, while the generation number
 * is carried across each reset.
 */
#include "result.h"

#include "card/race_preparation.h"

namespace zelvaro {

void LoadResultDialog(GameState& state)
{
    const std::uint64_t generation = state.Screen.Result.Generation + 1;
    state.Screen.Result = ResultView{};
    state.Screen.Result.Loaded = true;
    state.Screen.Result.Generation = generation;
}

void ShowResult(GameState& state)
{
    if (!state.Screen.Result.Loaded)
        LoadResultDialog(state);
    state.Screen.Result.Visible = true;
}

void ResultOk(GameState& state)
{
    if (state.Purse.Coins <= 0) {
        state.Screen.Prompt.GameOver = true;
        return;
    }
    NewRace(state);
    // The reset below overwrites the generation too, so it is kept aside and the next load counts
    // on from it.
    const std::uint64_t generation = state.Screen.Result.Generation;
    state.Screen.Result = ResultView{};
    state.Screen.Result.Generation = generation;
}

} // namespace zelvaro
