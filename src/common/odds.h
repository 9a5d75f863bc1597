#pragma once

#include <cstdint>

namespace zelvaro {

// Odds are multiples of a quarter, so they are held as whole quarters: a payout
// is then exact at any purse size, which a float purse is not beyond 2^24.
struct Odds {
    std::int64_t Quarters = 0;

    static constexpr Odds FromQuarters(std::int64_t q) { return Odds{q}; }
    static constexpr Odds FromHalves(std::int64_t h) { return Odds{h * 2}; }
    static constexpr Odds Whole(std::int64_t w) { return Odds{w * 4}; }

    constexpr double AsDouble() const { return static_cast<double>(Quarters) / 4.0; }

    friend constexpr bool operator==(Odds, Odds) = default;
    friend constexpr Odds operator+(Odds a, Odds b) { return Odds{a.Quarters + b.Quarters}; }
};

// The whole part of coins + count x odds; all three are never negative.
constexpr std::int64_t AddPayout(std::int64_t coins, std::int64_t count, Odds odds)
{
    return coins + (count * odds.Quarters) / 4;
}

} // namespace zelvaro
