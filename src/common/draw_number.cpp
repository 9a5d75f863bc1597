/*
 * Turns clock readings into a running 64-bit state, the state into fractions, and a fraction into
 * a whole number from 1 to n.
 */
#include "draw_number.h"

#include <algorithm>
#include <chrono>

namespace zelvaro {

namespace {

std::uint64_t SteadyNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// splitmix64's finaliser: spreads every input bit over the whole word.
std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

ClockSeededSource::ClockSeededSource() : ClockSeededSource(SteadyNanoseconds) {}

ClockSeededSource::ClockSeededSource(Clock clock) : m_clock(std::move(clock)) {}

void ClockSeededSource::Reseed()
{
    m_state = Mix(m_state ^ Mix(m_clock()));
}

double ClockSeededSource::Next()
{
    // The state moves on before it is mixed, so repeated calls advance even without a reseed.
    m_state += 0x9e3779b97f4a7c15ULL;
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(Mix(m_state) >> 11) * 0x1.0p-53;
}

int DrawNumber(UniformSource& source, int n)
{
    source.Reseed();
    const double u = source.Next();
    // With n = 6, u = 0.5 gives 3 + 1 = 4; a source returning 1.0 would give 7, which the clamp
    // brings back to 6.
    const int drawn = static_cast<int>(u * n) + 1;
    return std::clamp(drawn, 1, n);
}

} // namespace zelvaro
