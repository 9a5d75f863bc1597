/*
 * Checks how a finished race is paid out and written into the result dialog. The fixture brings a
 * game to the main window with a known card; a test then overwrites odds, tallies, purse or
 * finishers in the state, calls the settlement directly, and reads the purse and captions. No race
 * is run, so the finishers are whatever the test sets. Settling adds to the purse and leaves the
 * tallies alone, so a test that settles repeatedly resets what it wants to start from.
 */
#include "card/race_preparation.h"
#include "support/game_fixture.h"
#include "wagering/settlement.h"

#include <string>

namespace zelvaro::testing {
namespace {

constexpr Odds Halves(std::int64_t h)
{
    return Odds::FromHalves(h);
}
constexpr Odds Quarters(std::int64_t q)
{
    // Takes a count of quarters: 39 is 9.75 and 8073 is 2018.25.
    return Odds::FromQuarters(q);
}

// A finished race 1 whose card, tallies and finishers each test sets as it needs.
class Settlement : public GameFixture {
protected:
    void SetUp() override
    {
        const int entries[] = {1, 12, 3, 4, 5, 6}; // 青木, 飯島, 植本, 岡田, 井沢, 藍田
        for (int entry : entries)
            draws.QueueLane(entry, 1, 5, 5);
        // The card for race 1 is drawn during start-up, so the six lanes have to be queued before
        // this call.
        StartToMainWindow();
    }

    GameState& S() { return game.MutableState(); }

    void Finish(int first, int second)
    {
        // The two lanes must differ and lie in 1 to 6, since settlement looks up the pair they
        // form.
        S().Progress.First = first;
        S().Progress.Second = second;
    }

    void Settle() { Defo(S()); }
};

// One settlement with lane 3 first and lane 5 second; expected is the whole purse afterwards, not
// just the payout.
struct PayoutCase {
    const char* name;
    std::int64_t coins;
    Odds winOdds;
    std::int64_t winTally;
    Odds exactaOdds;
    std::int64_t exactaTally;
    std::int64_t expected;
};

TEST_F(Settlement, PaysEachWinningBetItsOddsAndCutsEachPayoutSeparately)
{
    constexpr std::int64_t kBig = (std::int64_t{1} << 60) + 1; // far beyond what a double holds exactly
    // The fraction is dropped once per tally, after multiplying: three bets at 6.5 give 19.5 and
    // pay 19, not three times 6. Win 6.5 and exacta 8.5 are cut to 6 and 8, so 7 coins become 21;
    // adding them first would pay 15 and give 22.
    const PayoutCase cases[] = {
        {"no bets", 10, Halves(13), 0, Quarters(39), 0, 10},
        {"odds 0", 2, Odds::Whole(0), 5, Odds::Whole(0), 3, 2},
        {"one bet at 0.5", 0, Halves(1), 1, Odds::Whole(9), 0, 0},
        {"two bets at 0.5", 0, Halves(1), 2, Odds::Whole(9), 0, 1},
        {"three bets at 6.5", 0, Halves(13), 3, Odds::Whole(9), 0, 19},
        {"stake not returned on top", 0, Halves(13), 2, Odds::Whole(9), 0, 13},
        {"win 6.5 and exacta 8.5 cut apart", 7, Halves(13), 1, Halves(17), 1, 21},
        {"exacta quarters cut", 1, Odds::Whole(3), 0, Quarters(17), 3, 13},
        {"three bets at 0.25", 4, Odds::Whole(3), 0, Quarters(1), 3, 4},
        {"empty purse lifted", 0, Odds::Whole(9), 1, Odds::Whole(0), 0, 9},
        {"special racer per bet", 0, Odds::Whole(2015), 3, Quarters(8073), 0, 6045},
        {"large tally exact", 0, Quarters(8073), std::int64_t{1} << 31, Odds::Whole(0), 0,
         (std::int64_t{1} << 31) / 4 * 8073},
        {"large purse exact", kBig, Halves(13), 3, Halves(1), 1, kBig + 19},
    };
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        S().Purse.Coins = c.coins;
        // The game is shared by all cases, so the previous tallies are cleared and the purse is
        // set anew.
        S().Tallies = BetTallies{};
        S().Card.Lanes[3].WinOdds = c.winOdds;
        S().Tallies.Win[3] = c.winTally;
        const int pair = ExactaPair{3, 5}.Index();
        S().Card.Exacta[pair] = c.exactaOdds;
        S().Tallies.Exacta[pair] = c.exactaTally;
        Finish(3, 5);

        Settle();
        EXPECT_EQ(state().Purse.Coins, c.expected);
    }
}

TEST_F(Settlement, PaysOnlyTheWinnerAndTheExactFinishingPair)
{
    // Every lane and pair carries its own tally and odds, so a payout read
    // from a wrong lane or pair shows in the sum.
    for (int lane = 1; lane <= kLanes; ++lane) {
        S().Tallies.Win[lane] = 1000 * lane;
        S().Card.Lanes[lane].WinOdds = Odds::Whole(lane);
    }
    for (int pair = 0; pair < kExactaPairs; ++pair) {
        S().Tallies.Exacta[pair] = 1 + pair;
        S().Card.Exacta[pair] = Odds::Whole(1000000 * (1 + pair));
    }
    for (int pair = 0; pair < kExactaPairs; ++pair) {
        const ExactaPair p = ExactaPair::FromIndex(pair);
        SCOPED_TRACE(std::to_string(p.First) + "-" + std::to_string(p.Second));
        S().Purse.Coins = 0;
        Finish(p.First, p.Second);

        Settle();
        // The win is a tally of 1000 x lane at odds equal to the lane; the exacta is n bets at n
        // million, n being the index plus 1. For 2-1, index 5, that is 4000 + 36000000 = 36004000.
        // The win part is at most 36000, so the two parts stay apart in the sum.
        const std::int64_t win = 1000 * p.First * p.First;
        const std::int64_t exacta = std::int64_t{1 + pair} * 1000000 * (1 + pair);
        EXPECT_EQ(state().Purse.Coins, win + exacta);
        EXPECT_EQ(screen().Result.FirstLane, std::to_string(p.First));
        EXPECT_EQ(screen().Result.SecondLane, std::to_string(p.Second));
        EXPECT_EQ(screen().Result.ExactaOdds, std::to_string(1000000 * (1 + pair)));
    }
}

TEST_F(Settlement, SpecialRacerPaysThroughTheCardsOwnOdds)
{
    // Race 2's card: lane 1 at 6.5 (grade 1, ratings 3 and 4), lane 5 the special racer.
    draws.QueueLane(1, 1, 3, 4);
    for (int lane = 2; lane <= 4; ++lane)
        draws.QueueLane(1, 2, 5, 5);
    draws.QueueLane(77, 3, 2, 2);
    draws.QueueLane(1, 2, 5, 5);
    // Uses the six lanes queued above in lane order, so they must all be in place before this
    // call.
    NewRace(S());
    ASSERT_EQ(state().RaceNumber, 2);
    ASSERT_EQ(state().Card.Lanes[5].RacerName, "ピカ虫");

    struct Case {
        int first, second;
        std::int64_t winTally, exactaTally;
        const char* winOdds;
        const char* exactaOdds;
        std::int64_t expected;
    };
    // The expected pair odds equal the first boat's odds plus half the second's: 2015 + 3.25 is
    // 2018.25, and 6.5 + 1007.5 is 1014. In the first case the pair's 2018.25 is cut to 2018 while
    // the two win bets pay 4030.
    const Case cases[] = {
        {5, 1, 2, 1, "2015", "2018.25", 2 * 2015 + 2018},
        {1, 5, 1, 1, "6.5", "1014", 6 + 1014},
        {1, 5, 1, 2, "6.5", "1014", 6 + 2028},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.second));
        S().Purse.Coins = 0;
        S().Tallies = BetTallies{};
        S().Tallies.Win[c.first] = c.winTally;
        S().Tallies.Exacta[ExactaPair{c.first, c.second}.Index()] = c.exactaTally;
        Finish(c.first, c.second);

        Settle();
        EXPECT_EQ(screen().Result.WinOdds, c.winOdds);
        EXPECT_EQ(screen().Result.ExactaOdds, c.exactaOdds);
        EXPECT_EQ(state().Purse.Coins, c.expected);
    }
}

TEST_F(Settlement, LosingBetsPayNothing)
{
    S().Purse.Coins = 0;
    // High odds on the losing bets make a wrong payout visible: paying the second boat would add
    // 36 and the reversed pair 44.
    S().Card.Lanes[2].WinOdds = Odds::Whole(9);
    S().Card.Exacta[ExactaPair{2, 4}.Index()] = Odds::Whole(11);
    S().Tallies.Win[2] = 4;                           // the second boat
    S().Tallies.Exacta[ExactaPair{2, 4}.Index()] = 4; // the reversed pair
    S().Tallies.Exacta[ExactaPair{4, 3}.Index()] = 4; // the winner with another lane
    Finish(4, 2);

    Settle();
    EXPECT_EQ(state().Purse.Coins, 0);
}

TEST_F(Settlement, WritesTheWinnerLineWithOneBlankOnlyForLaneOne)
{
    struct Case {
        int lane;
        const char* line;
    };
    const Case cases[] = {
        {1, "勝者   1号艇 青木"}, {2, "勝者   2号艇飯島"}, {3, "勝者   3号艇植本"},
        {4, "勝者   4号艇岡田"},  {5, "勝者   5号艇井沢"}, {6, "勝者   6号艇藍田"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lane);
        // Start from a cell that no case expects, so the check below sees that settlement moved
        // the current cell.
        S().Screen.Main.Grid.CurrentRow = 0;
        S().Screen.Main.Grid.CurrentColumn = 4;
        // The second boat only has to be another valid lane, so lane 6 wraps round to 1.
        Finish(c.lane, c.lane == 6 ? 1 : c.lane + 1);

        Settle();
        EXPECT_EQ(screen().Result.Winner, c.line);
        EXPECT_EQ(screen().Result.WinLane, std::to_string(c.lane));
        EXPECT_EQ(screen().Main.Grid.CurrentRow, c.lane) << "the winner's surname cell is made current";
        EXPECT_EQ(screen().Main.Grid.CurrentColumn, 1);
    }
}

TEST_F(Settlement, FillsEveryCaptionEvenWithoutBets)
{
    S().RaceNumber = 12;
    S().Card.Lanes[6].WinOdds = Quarters(39);
    S().Card.Exacta[ExactaPair{6, 2}.Index()] = Halves(13);
    Finish(6, 2);
    S().Purse.Coins = 4;

    Settle();
    const ResultView& r = screen().Result;
    EXPECT_EQ(r.Heading, "第12競走結果");
    EXPECT_EQ(r.Winner, "勝者   6号艇藍田");
    EXPECT_EQ(r.WinLane, "6");
    EXPECT_EQ(r.FirstLane, "6");
    EXPECT_EQ(r.SecondLane, "2");
    EXPECT_EQ(r.WinOdds, "9.75");
    EXPECT_EQ(r.ExactaOdds, "6.5");
    EXPECT_EQ(state().Purse.Coins, 4);
}

TEST_F(Settlement, ChangesOnlyThePurseAndTheDialog)
{
    S().Tallies.Win[1] = 2;
    S().Card.Lanes[1].WinOdds = Odds::Whole(3);
    S().Purse.Coins = 0;
    // Writing the purse directly does not touch the caption, so the caption is set by hand to
    // match.
    S().Screen.Main.Coins = "0";
    Finish(1, 2);
    // These are copies taken before settlement; references would compare the state with itself.
    const BetTallies tallies = state().Tallies;
    const ExactaOdds odds = state().Card.Exacta;

    Settle();
    EXPECT_EQ(state().Purse.Coins, 6);
    EXPECT_EQ(screen().Main.Coins, "0") << "the next preparation shows the new purse";
    EXPECT_EQ(state().Tallies.Win, tallies.Win);
    EXPECT_EQ(state().Tallies.Exacta, tallies.Exacta);
    EXPECT_EQ(state().Card.Exacta, odds);
    EXPECT_EQ(state().Progress.First, 1);
    EXPECT_EQ(state().Progress.Second, 2);
    EXPECT_EQ(state().RaceNumber, 1);
    EXPECT_FALSE(screen().Result.Visible) << "showing the dialog is ShowResult's";
}

TEST_F(Settlement, LoadsTheDialogAfreshWhenItIsNotLoaded)
{
    const std::uint64_t generation = screen().Result.Generation;
    S().Screen.Result = ResultView{};
    // The fresh view also resets the counter, so the old value is put back to let the test see
    // exactly one new load.
    S().Screen.Result.Generation = generation;
    Finish(2, 1);

    Settle();
    EXPECT_TRUE(screen().Result.Loaded);
    EXPECT_FALSE(screen().Result.Visible);
    EXPECT_EQ(screen().Result.Generation, generation + 1);
    EXPECT_EQ(screen().Result.Winner, "勝者   2号艇飯島");

    // Loaded already: the same dialog is filled again.
    Settle();
    EXPECT_EQ(screen().Result.Generation, generation + 1);
}

} // namespace
} // namespace zelvaro::testing
