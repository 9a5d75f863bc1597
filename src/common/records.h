#pragma once

#include "odds.h"

#include <array>
#include <cstdint>
#include <string>

namespace zelvaro {

inline constexpr int kLanes = 6;
inline constexpr int kExactaPairs = 30;
inline constexpr int kWakeMarks = 5;

// Arrays indexed by lane keep slot 0 unused, so a lane is its own index.
template <typename T>
using PerLane = std::array<T, kLanes + 1>;

struct LaneEntry {
    std::string RacerName;
    int Grade = 0;
    int EngineRating = 0;
    int BoatRating = 0;
    Odds WinOdds;
};

// An ordered pair of different lanes, numbered 0 to 29 by first lane, then second.
struct ExactaPair {
    int First = 0;
    int Second = 0;

    constexpr int Index() const { return 5 * (First - 1) + (Second < First ? Second - 1 : Second - 2); }
    static constexpr ExactaPair FromIndex(int index)
    {
        const int first = index / 5 + 1;
        const int r = index % 5;
        return ExactaPair{first, r + 1 < first ? r + 1 : r + 2};
    }
    friend constexpr bool operator==(ExactaPair, ExactaPair) = default;
};

using ExactaOdds = std::array<Odds, kExactaPairs>;

struct RaceCard {
    PerLane<LaneEntry> Lanes;
    ExactaOdds Exacta{};
};

struct BetTallies {
    PerLane<std::int64_t> Win{};
    std::array<std::int64_t, kExactaPairs> Exacta{};
};

struct CoinPurse {
    std::int64_t Coins = 0;
};

// Which of its lane's four pictures a boat shows; it starts facing right.
enum class Heading { Right, Up, Left, Down };

// Places are twips inside the course picture, multiples of a half twip,
// which a double holds exactly.
struct WakeMark {
    double Left = 0;
    double Top = 0;
};

struct BoatState {
    int Leg = 0;
    double Left = 0;
    double Top = 0;
    Heading Picture = Heading::Right;
    int FirstTurnLine = 0;
    int SecondTurnLine = 0;
    std::array<WakeMark, kWakeMarks> Wake{};
    int WakeIndex = 0;
    int WakeTick = 0;
};

struct RaceProgress {
    int Countdown = 0;
    int SignalFrame = 0;
    int First = 0;
    int Second = 0;
    PerLane<BoatState> Boats;
};

struct CommentaryState {
    int Phase = 0;
    PerLane<double> Sample{};
    PerLane<double> Ranked{}; // slots 1 to 6, slot 1 the best
    PerLane<double> TurnSample{};
    PerLane<double> TurnRanked{};
};

} // namespace zelvaro
