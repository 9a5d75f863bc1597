#pragma once

#include "game/game.h"
#include "scripted_draws.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

namespace zelvaro::testing {

// A whole game in virtual time with scripted draws.
class GameFixture : public ::testing::Test {
protected:
    VirtualClock clock;
    ScriptedDraws draws;
    Game game{clock, draws};

    const View& screen() const { return game.Screen(); }
    const GameState& state() const { return game.State(); }

    // Through the splash window to race 1's open betting.
    void StartToMainWindow()
    {
        game.Start();
        clock.Advance(1500);
    }
    // Six lanes' card draws for the next preparation, all with the same values.
    void QueueCard(int entry, int grade, int engine, int boat)
    {
        for (int lane = 1; lane <= kLanes; ++lane)
            draws.QueueLane(entry, grade, engine, boat);
    }
    // From a preparation to the close of betting: the 24 countdown ticks.
    void RunCountdown() { clock.Advance(24 * 1000); }
    // Until the race's second finisher has opened the result dialog.
    bool RunToResult(std::int64_t limitMs = 60000)
    {
        return clock.AdvanceUntil([this] { return screen().Result.Visible; }, limitMs);
    }
};

} // namespace zelvaro::testing
