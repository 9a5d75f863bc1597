/*
 * Speaks the race commentary from a table of twelve phases, one per timer tick. Ana draws a phrase
 * choice, hands the current phase to Speak and advances the counter. Speak either shows a fixed
 * sentence or samples one value per lane, ranks the values and lets Announce find the lane holding
 * the wanted one. Samples and rankings stay in the game state between ticks, because phase 1
 * reuses what phase 0 measured. A phase may also set the wait before the next one.
 */
#include "commentary.h"

#include <array>
#include <optional>
#include <string_view>

namespace zelvaro {

namespace {

enum class Work { Silent, Sentence, Rank };
// KeptFromPhase0 takes no new sample: phase 1 names the runner-up as of phase 0, even if the order
// has changed since.
enum class Take { KeptFromPhase0, Left, Top, Engine, Turn };

struct Phase {
    Work What = Work::Silent;
    bool StartGuard = false; // speaks only while every boat is on leg 1
    Take Values = Take::Left;
    bool GreatestFirst = true;
    int Slot = 1;
    std::string_view Before;
    std::array<std::string_view, 3> After; // by the tick's phrase choice
    // Only phase 7 fills this: lane 5 gets the extra ending, while for other lanes the line stops
    // after the name.
    std::optional<std::string_view> Lane5After;
    std::array<std::string_view, 3> Sentences;
    int Interval = 0; // 0 leaves the interval as it is
};

constexpr std::string_view kFirstTurn1 = "各艇これから第1タ－ンに向かってまいります。";
constexpr std::string_view kFirstTurn2 = "各艇いま第1タ－ンに入ってきました。";
constexpr std::string_view kFirstTurn3 = "各艇第1タ－ンへとさしかかってまいりました。";
constexpr std::string_view kBack1 = "向こう正面にはいってきました。";
constexpr std::string_view kBack2 = "向こう正面にむいて各艇速度を上げてきます。";
constexpr std::string_view kBack3 = "各艇向こう正面へとさしかかってまいりました。";
constexpr std::string_view kSecondTurn1 = "各艇勝負の分かれ目第2タ－ンへと殺到しております。";
constexpr std::string_view kSecondTurn2 = "各艇いま第2タ－ンに入ってきました。";
constexpr std::string_view kSecondTurn3 = "各艇第2タ－ンへとさしかかって勝負をかけてきた。";

constexpr std::array<std::string_view, 3> Same(std::string_view text)
{
    return {text, text, text};
}

// Rows are indexed by Commentary.Phase, so their order is the schedule. Phase 4's 800, for
// example, is the wait before phase 5. The ranking direction follows the boats' course: on the
// back straight they run left, so phases 5 and 7 take the least Left as the lead, while phases 0
// and 10 take the greatest.
const std::array<Phase, 12> kPhases = {{
    /* 0 */ {Work::Rank, true, Take::Left, true, 1, "まずは", Same("が先手を取りました。"), {}, {}, 0},
    /* 1 */
    {Work::Rank,
     true,
     Take::KeptFromPhase0,
     true,
     2,
     "つづいて",
     Same("が2番手につけました。"),
     {},
     {},
     2200},
    /* 2 */
    {Work::Sentence, false, Take::Left, true, 1, "", {}, {}, {kFirstTurn1, kFirstTurn2, kFirstTurn3}, 1400},
    /* 3 */
    {Work::Rank,
     false,
     Take::Turn,
     true,
     1,
     "",
     {"がインをつく。", "がインを攻める。", "が素晴らしいタ－ンを見せています。"},
     {},
     {},
     0},
    /* 4 */ {Work::Sentence, false, Take::Left, true, 1, "", {}, {}, {kBack1, kBack2, kBack3}, 800},
    /* 5 */ {Work::Rank, false, Take::Left, false, 1, "ここで", Same("が先頭に立ちました。"), {}, {}, 1050},
    /* 6 */ {},
    /* 7 */
    {Work::Rank,
     false,
     Take::Left,
     false,
     1,
     "向こう正面中ほどにきて先頭は",
     Same(""),
     "が先頭に立ちました。",
     {},
     0},
    /* 8 */
    {Work::Rank, false, Take::Top, false, 1, "", Same("は大きくアウト側に膨らんでしまった。"), {}, {}, 1400},
    /* 9 */
    {Work::Sentence,
     false,
     Take::Left,
     true,
     1,
     "",
     {},
     {},
     {kSecondTurn1, kSecondTurn2, kSecondTurn3},
     3600},
    /* 10 */ {Work::Rank, false, Take::Left, true, 1, "直線に入ってきて先頭は", Same(""), {}, {}, 2000},
    /* 11 */ {Work::Rank, false, Take::Engine, true, 1, "", Same("が猛然と追い込んでくる。"), {}, {}, 0},
}};

bool AllOnFirstLeg(const RaceProgress& race)
{
    int legs = 0;
    for (int lane = 1; lane <= kLanes; ++lane)
        legs += race.Boats[lane].Leg;
    // The sum stands for "all on leg 1" as long as no leg is below 1: one boat on leg 2 already
    // makes 7.
    return legs == kLanes;
}

PerLane<double> TakeValues(const GameState& state, Take take)
{
    PerLane<double> values{};
    for (int lane = 1; lane <= kLanes; ++lane) {
        const BoatState& boat = state.Progress.Boats[lane];
        const LaneEntry& entry = state.Card.Lanes[lane];
        switch (take) {
        case Take::Left:
        case Take::KeptFromPhase0:
            values[lane] = boat.Left;
            break;
        case Take::Top:
            values[lane] = boat.Top;
            break;
        case Take::Engine:
            // This equals a boat's step on the last leg in Ship, so the two formulas must change
            // together.
            values[lane] = 80 + 3 * entry.EngineRating;
            break;
        case Take::Turn:
            // The same formula as the climb in Ship: the turn ranking compares vertical speed, not
            // position.
            values[lane] = (60 + entry.EngineRating / 2.0) + 3 * entry.BoatRating;
            break;
        }
    }
    return values;
}

void Announce(GameState& state, const Phase& phase, const PerLane<double>& values, double best, int choice)
{
    for (int lane = 1; lane <= kLanes; ++lane) {
        // Exact comparison works because the ranked values are unchanged copies of the samples. On
        // a tie each matching lane writes the status in turn, so the highest lane's text remains.
        if (values[lane] != best)
            continue;
        const std::string_view after =
            lane == 5 && phase.Lane5After ? *phase.Lane5After : phase.After[choice - 1];
        SelectSurnameCell(state.Screen.Main.Grid, lane);
        std::string text(phase.Before);
        text += std::to_string(lane);
        text += "号艇";
        text += state.Card.Lanes[lane].RacerName;
        text += after;
        state.Screen.Main.Status = std::move(text);
    }
}

void Speak(GameState& state, const Phase& phase, int choice)
{
    CommentaryState& c = state.Commentary;
    switch (phase.What) {
    case Work::Silent:
        return;
    case Work::Sentence:
        state.Screen.Main.Status = std::string(phase.Sentences[choice - 1]);
        break;
    case Work::Rank:
        // A failed guard also skips the interval below, yet Ana still advances the phase, so the
        // missed line is not tried again.
        if (phase.StartGuard && !AllOnFirstLeg(state.Progress))
            return;
        // Turn values have their own arrays, which leaves Sample and Ranked untouched.
        if (phase.Values == Take::Turn) {
            c.TurnSample = TakeValues(state, Take::Turn);
            c.TurnRanked = RankValues(c.TurnSample, phase.GreatestFirst);
            Announce(state, phase, c.TurnSample, c.TurnRanked[phase.Slot], choice);
        } else {
            if (phase.Values != Take::KeptFromPhase0) {
                c.Sample = TakeValues(state, phase.Values);
                c.Ranked = RankValues(c.Sample, phase.GreatestFirst);
            }
            Announce(state, phase, c.Sample, c.Ranked[phase.Slot], choice);
        }
        break;
    }
    if (phase.Interval != 0)
        state.Timers.Commentary->SetInterval(phase.Interval);
}

} // namespace

// Insertion sort that returns values only; callers recover the lane by comparison. With
// greatestFirst, 300, 500, 400 become 500, 300 after two lanes and 500, 400, 300 after three. Slot
// 0 stays 0 and takes no part.
PerLane<double> RankValues(const PerLane<double>& values, bool greatestFirst)
{
    PerLane<double> slots{};
    for (int lane = 1; lane <= kLanes; ++lane) {
        int slot = lane;
        slots[slot] = values[lane];
        while (slot > 1) {
            const double ahead = slots[slot - 1];
            // The strict comparison stops at equal values, so ties are not swapped.
            const bool beats = greatestFirst ? slots[slot] > ahead : slots[slot] < ahead;
            if (!beats)
                break;
            slots[slot - 1] = slots[slot];
            slots[slot] = ahead;
            --slot;
        }
    }
    return slots;
}

void Ana(GameState& state)
{
    // Drawn before the phase is looked at, so even silent phases use up a number from the source.
    const int choice = DrawNumber(*state.Random, 3);
    const int phase = state.Commentary.Phase;
    // Past phase 11 nothing is said, though the counter keeps rising.
    if (phase >= 0 && phase < static_cast<int>(kPhases.size()))
        Speak(state, kPhases[static_cast<std::size_t>(phase)], choice);
    ++state.Commentary.Phase;
}

} // namespace zelvaro
