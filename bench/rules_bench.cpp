#include "card/race_preparation.h"
#include "common/draw_number.h"
#include "common/layout.h"
#include "game/game.h"
#include "race/boat_motion.h"
#include "support/virtual_clock.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace zelvaro {
namespace {

using testing::VirtualClock;

// One run of the game in virtual time. The real random source, over a clock
// that counts its readings, so every run draws the same races.
struct BenchRun {
    BenchRun() : random([this] { return ++m_readings; }) {}

    void ToFirstRace()
    {
        game.Start();
        clock.Advance(kSplashMs);
    }
    // Race 1, this many race ticks after its start.
    void ToRaceTick(int ticks)
    {
        ToFirstRace();
        clock.Advance(24 * kCountdownMs + kSignalFirstMs);
        clock.Advance(std::int64_t{ticks} * kRaceTickMs);
    }
    bool ToResult()
    {
        return clock.AdvanceUntil([this] { return game.Screen().Result.Visible; }, 120000);
    }

    std::uint64_t m_readings = 0;
    VirtualClock clock;
    ClockSeededSource random;
    Game game{clock, random};
};

// One race tick, all six boats, in the middle of the course: no boat finishes
// before tick 255, so ticks 150 to 249 are all plain motion and wake work.
// Every 100 ticks the boats go back to tick 150; a tick writes nothing else
// that matters, and the plain copy of the race progress is under 1 % of the time.
void BM_RaceTick(benchmark::State& state)
{
    constexpr int kFrom = 150;
    constexpr int kTicks = 100;
    BenchRun run;
    run.ToRaceTick(kFrom);
    GameState s = run.game.State();
    const RaceProgress midRace = s.Progress;
    for (auto _ : state) {
        s.Progress = midRace;
        for (int i = 0; i < kTicks; ++i)
            RaceTick(s);
        benchmark::DoNotOptimize(s.Progress);
    }
    if (s.Progress.First != 0)
        state.SkipWithError("a boat finished inside the measured ticks");
    state.counters["tick"] = benchmark::Counter(kTicks, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaceTick);

// The busy pauses of one preparation alone: 5 x 100000 + 10000 counted steps.
void BM_PreparationPauses(benchmark::State& state)
{
    for (auto _ : state) {
        for (int lane = 1; lane <= kLanes; ++lane)
            CountingPause(lane < kLanes ? 100000 : 10000);
    }
}
BENCHMARK(BM_PreparationPauses)->Unit(benchmark::kMillisecond);

// A whole race preparation, the pauses included.
void BM_NewRace(benchmark::State& state)
{
    BenchRun run;
    run.ToFirstRace();
    for (auto _ : state)
        NewRace(run.game.MutableState());
}
BENCHMARK(BM_NewRace)->Unit(benchmark::kMillisecond);

// A whole race in virtual time: the result dialog's OK and the preparation it
// runs, the countdown, the start signal, the race and the commentary, up to
// the next result dialog. Nobody bets, so the purse never runs out.
void BM_WholeRace(benchmark::State& state)
{
    BenchRun run;
    run.ToFirstRace();
    if (!run.ToResult()) {
        state.SkipWithError("race 1 never ended");
        return;
    }
    for (auto _ : state) {
        run.game.ClickResultOk();
        if (!run.ToResult()) {
            state.SkipWithError("a race never ended");
            break;
        }
    }
}
BENCHMARK(BM_WholeRace)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelvaro
