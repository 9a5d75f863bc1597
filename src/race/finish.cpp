/*
 * Checks after a boat's move whether it has crossed the line, and records the first two lanes in
 * the shared race progress. The second one stops the race and commentary timers before the result
 * is settled and shown.
 */
#include "finish.h"

#include "common/layout.h"
#include "wagering/result.h"
#include "wagering/settlement.h"

namespace zelvaro {

FinishOutcome FinishTest(GameState& state, int lane)
{
    RaceProgress& race = state.Progress;
    if (!(race.Boats[lane].Left > kCourseWidth - kFinishMargin))
        return FinishOutcome::NotCrossed;

    if (race.First == 0) {
        SelectSurnameCell(state.Screen.Main.Grid, lane);
        state.Screen.Main.Status =
            std::to_string(lane) + "号艇" + state.Card.Lanes[lane].RacerName + "いま1着でゴ－ルイン";
        race.First = lane;
        return FinishOutcome::StepEnds;
    }
    // The winner keeps crossing on later steps; without this test it would be taken as second too.
    if (race.First == lane || race.Second != 0)
        return FinishOutcome::StepEnds;

    race.Second = lane;
    state.Timers.Race->SetEnabled(false);
    state.Timers.Commentary->SetEnabled(false);
    Defo(state);
    ShowResult(state);
    return FinishOutcome::RaceEnds;
}

} // namespace zelvaro
