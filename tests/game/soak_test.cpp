#include "game/game.h"
#include "support/scripted_draws.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>

// Under AddressSanitizer the heap is its own: mallinfo2 sees none of it.
#if defined(__SANITIZE_ADDRESS__)
#define ZELVARO_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELVARO_SOAK_ASAN 1
#endif
#endif

#if defined(ZELVARO_SOAK_ASAN) && __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#elif defined(ZELVARO_SOAK_ASAN)
// GCC's runtime has the call but ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace zelvaro::testing {
namespace {

std::size_t HeapInUse()
{
#if defined(ZELVARO_SOAK_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks come from mmap and count in hblkhd, not in uordblks.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

struct ProgramRun {
    explicit ProgramRun(std::uint64_t seed) : draws(seed) {}
    VirtualClock clock;
    ScriptedDraws draws;
    Game game{clock, draws};
};

TEST(Soak, TenThousandRacesKeepTheHeapFlat)
{
    constexpr int kRaces = 10000;
    constexpr int kSettled = 1000; // by then every buffer the game keeps has grown to its size
    constexpr std::size_t kTolerance = 64 * 1024;

    std::mt19937 rng(77);
    const auto uniform = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };

    const std::size_t beforeRun = HeapInUse();
    // One run for every race: a game over would drop whatever the game keeps
    // growing from race to race.
    auto run = std::make_unique<ProgramRun>(rng());
    run->game.Start();
    run->clock.Advance(1500);
    std::size_t settled = 0;
    std::size_t last = 0;
    for (int race = 1; race <= kRaces; ++race) {
        // A bet or two somewhere in the countdown, never the last coin.
        for (int bets = uniform(0, 2); bets > 0; --bets) {
            run->clock.Advance(uniform(0, 11000));
            const int button = uniform(0, kBetButtons - 1);
            if (run->game.State().Purse.Coins > 1)
                run->game.ClickBet(button < kLanes ? Bet::Win(button + 1) : Bet::Exacta(button - kLanes));
        }
        ASSERT_TRUE(run->clock.AdvanceUntil([&] { return run->game.Screen().Result.Visible; }, 120000))
            << "race " << race;

        // Measured at the same moment of every race: the result dialog is up.
        if (race == kSettled)
            settled = HeapInUse();
        if (race == kRaces)
            last = HeapInUse();

        run->game.ClickResultOk();
        ASSERT_FALSE(run->game.Screen().Prompt.GameOver) << "race " << race;
    }
    run.reset();
    const std::size_t afterRun = HeapInUse();

    EXPECT_LT(last, settled + kTolerance) << "after race " << kSettled << ": " << settled
                                          << " bytes, after race " << kRaces << ": " << last << " bytes";
    // The run gives back all it took.
    EXPECT_LT(afterRun, beforeRun + kTolerance)
        << "before the run: " << beforeRun << " bytes, after it: " << afterRun;
    RecordProperty("heap_after_settled", static_cast<int>(settled));
    RecordProperty("heap_at_end", static_cast<int>(last));
    RecordProperty("heap_before_run", static_cast<int>(beforeRun));
    RecordProperty("heap_after_run", static_cast<int>(afterRun));
}

} // namespace
} // namespace zelvaro::testing
