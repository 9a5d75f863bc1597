/*
 * Draws one lane's racer, grade and ratings, derives its win odds and writes the result to both
 * the card and the grid. The draws come in a fixed order (racer, grade, engine, boat), so
 * reordering them changes the races a given random sequence produces.
 */
#include "lane_builder.h"

#include "card/rosters.h"
#include "common/number_text.h"

namespace zelvaro {

namespace {

constexpr int kSpecialGrade = 1;
constexpr int kSpecialRating = 10;
constexpr Odds kSpecialOdds = Odds::Whole(2015);

enum Column { kSurname = 1, kGrade = 2, kEngine = 3, kBoat = 4, kOdds = 5 };

} // namespace

// Grade 2 with ratings 5 and 4 gives (20 - 5 - 4) x 2 = 22 halves, odds of 11. Better ratings
// lower the odds, and two ratings of 10 give 0.
Odds WinOddsFor(int grade, int engineRating, int boatRating)
{
    // In halves: 10 - (e/2 + b/2) is (20 - e - b) halves.
    return Odds::FromHalves(static_cast<std::int64_t>(20 - engineRating - boatRating) * grade);
}

std::string_view GradeLetter(int grade)
{
    switch (grade) {
    case 1:
        return "Ｓ";
    case 2:
        return "Ａ";
    case 3:
        return "Ｂ";
    default:
        return "Ｃ";
    }
}

std::string_view RatingMark(int rating)
{
    if (rating <= 3)
        return "×";
    if (rating <= 7)
        return "△";
    return "○";
}

void BuildLane(GameState& state, int lane)
{
    LaneEntry& entry = state.Card.Lanes[lane];
    GridView& grid = state.Screen.Main.Grid;
    const bool special = lane == kSpecialLane;

    // Only the special lane resets the flag, so building the other lanes leaves it alone.
    if (special)
        state.SpecialRacer = false;
    const int n = DrawNumber(*state.Random, kRosterSize);
    entry.RacerName = std::string(RosterSurname(lane, n));
    WriteCell(grid, lane, kSurname, entry.RacerName);
    if (special && n == kSpecialEntry)
        state.SpecialRacer = true;

    entry.Grade = DrawNumber(*state.Random, 4);
    entry.EngineRating = DrawNumber(*state.Random, 10);
    entry.BoatRating = DrawNumber(*state.Random, 10);
    entry.WinOdds = WinOddsFor(entry.Grade, entry.EngineRating, entry.BoatRating);

    // The values drawn above are replaced, not skipped, so the random sequence advances equally
    // for every racer. The odds are set directly because the formula gives 0 for these ratings.
    if (special && state.SpecialRacer) {
        entry.Grade = kSpecialGrade;
        entry.BoatRating = kSpecialRating;
        entry.EngineRating = kSpecialRating;
        entry.WinOdds = kSpecialOdds;
    }

    WriteCell(grid, lane, kOdds, NumberText(entry.WinOdds));
    WriteCell(grid, lane, kGrade, std::string(GradeLetter(entry.Grade)));
    WriteCell(grid, lane, kEngine, std::string(RatingMark(entry.EngineRating)));
    WriteCell(grid, lane, kBoat, std::string(RatingMark(entry.BoatRating)));
}

} // namespace zelvaro
