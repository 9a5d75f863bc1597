/*
 * Checks what a bet press does to the purse, the tallies and the captions on the main window.
 * Presses go through the game as a player's would, and the tests then read both the state and the
 * screen, often as one snapshot compared before and after. The cases cover spending ten coins,
 * refusal on an empty purse, the numbering of buttons and labels, and the close of betting by the
 * virtual clock.
 */
#include "common/number_text.h"
#include "support/game_fixture.h"
#include "wagering/bets.h"

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace zelvaro::testing {
namespace {

// One press costs one coin, so until something is paid out this sum equals the coins taken. The
// 64-bit start values keep the additions from being done in int.
std::int64_t SumOfTallies(const BetTallies& t)
{
    return std::accumulate(t.Win.begin(), t.Win.end(), std::int64_t{0}) +
           std::accumulate(t.Exacta.begin(), t.Exacta.end(), std::int64_t{0});
}

// Everything a press may touch, to show that a refused or ignored one touched none of it.
struct BetSnapshot {
    // The no-coins prompt is left out of the snapshot, because a refused press does raise it;
    // tests check the prompt on its own.
    BetTallies Tallies;
    std::int64_t Coins = 0;
    PerLane<std::string> WinTally;
    std::array<std::string, kExactaPairs> ExactaTally;
    std::string CoinsCaption;
    bool ButtonsEnabled = false;

    // Compares field by field, so a field added above must be added here too or its changes go
    // unnoticed.
    bool operator==(const BetSnapshot& o) const
    {
        return Tallies.Win == o.Tallies.Win && Tallies.Exacta == o.Tallies.Exacta && Coins == o.Coins &&
               WinTally == o.WinTally && ExactaTally == o.ExactaTally && CoinsCaption == o.CoinsCaption &&
               ButtonsEnabled == o.ButtonsEnabled;
    }
};

class Bets : public GameFixture {
protected:
    void SetUp() override { StartToMainWindow(); }

    BetSnapshot Snapshot() const
    {
        return {state().Tallies,           state().Purse.Coins, screen().Main.WinTally,
                screen().Main.ExactaTally, screen().Main.Coins, screen().Main.BetButtonsEnabled};
    }

    // The view caption of a tally label, Label4 to Label9 or Label11 to Label40.
    const std::string& TallyCaption(int label) const
    {
        // Labels 4 to 9 map to lanes 1 to 6, and labels 11 to 40 to pair indexes 0 to 29, so
        // Label16 is pair 5. A label of 10 or above 40 falls through to at(), which throws.
        if (label >= 4 && label <= 9)
            return screen().Main.WinTally[label - 3];
        return screen().Main.ExactaTally.at(static_cast<std::size_t>(label - 11));
    }

    void SpendAllTen()
    {
        // Three on lane 1, one each on lanes 3 and 6, two each on pairs 0 and 29 and one on pair
        // 14 make ten; the first test expects exactly these counts.
        const Bet spread[] = {Bet::Win(1),     Bet::Win(1),     Bet::Exacta(0),  Bet::Win(6),
                              Bet::Exacta(29), Bet::Exacta(29), Bet::Exacta(14), Bet::Win(3),
                              Bet::Exacta(0),  Bet::Win(1)};
        for (Bet bet : spread)
            game.ClickBet(bet);
    }
};

TEST_F(Bets, TenPressesOverSeveralButtonsSpendEveryCoin)
{
    ASSERT_EQ(screen().Main.Coins, "10");
    SpendAllTen();

    EXPECT_EQ(state().Purse.Coins, 0);
    EXPECT_EQ(screen().Main.Coins, "0");
    EXPECT_FALSE(screen().Prompt.NoCoins) << "the tenth press, with one coin left, is taken";
    EXPECT_EQ(state().Tallies.Win[1], 3);
    EXPECT_EQ(state().Tallies.Win[3], 1);
    EXPECT_EQ(state().Tallies.Win[6], 1);
    EXPECT_EQ(state().Tallies.Exacta[0], 2);
    EXPECT_EQ(state().Tallies.Exacta[14], 1);
    EXPECT_EQ(state().Tallies.Exacta[29], 2);
    EXPECT_EQ(screen().Main.WinTally[1], "3");
    EXPECT_EQ(screen().Main.ExactaTally[29], "2");
    EXPECT_EQ(SumOfTallies(state().Tallies), 10);
}

TEST_F(Bets, PressWithNoCoinsLeftIsRefusedOnEveryButton)
{
    SpendAllTen();
    const BetSnapshot before = Snapshot();

    for (const Bet bet : {Bet::Win(1), Bet::Win(6), Bet::Exacta(0), Bet::Exacta(9), Bet::Exacta(29)}) {
        SCOPED_TRACE(CommandNumber(bet));
        game.ClickBet(bet);
        EXPECT_TRUE(screen().Prompt.NoCoins);
        EXPECT_EQ(Snapshot(), before);

        // The prompt is dismissed in each round so that the next button has to raise it again.
        game.DismissNoCoins();
        EXPECT_FALSE(screen().Prompt.NoCoins);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(screen().Main.BetButtonsEnabled) << "a refusal does not close betting";
    }
}

TEST_F(Bets, EachButtonRaisesOnlyItsOwnTallyAndCaption)
{
    // Two presses on every one of the 36 buttons.
    game.MutableState().Purse.Coins = 2 * kBetButtons;

    // The buttons' captions, Command8 to Command37 in order.
    const std::array<const char*, kExactaPairs> pairCaptions = {
        "1-2", "1-3", "1-4", "1-5", "1-6", "2-1", "2-3", "2-4", "2-5", "2-6",
        "3-1", "3-2", "3-4", "3-5", "3-6", "4-1", "4-2", "4-3", "4-5", "4-6",
        "5-1", "5-2", "5-3", "5-4", "5-6", "6-1", "6-2", "6-3", "6-4", "6-5",
    };

    for (int command = 2; command <= 37; ++command) {
        SCOPED_TRACE("Command" + std::to_string(command));
        const bool win = command <= 7;
        // Label10 belongs to neither group, hence the two offsets: Command7 gives Label9 and
        // Command8 gives Label11. Command13 is pair index 5, which is 2-1, on Label16.
        const int label = win ? command + 2 : command + 3; // Label4.. for the lanes, Label11.. for the pairs
        const Bet bet = BetOfCommand(command);
        ASSERT_EQ(CommandNumber(bet), command);
        ASSERT_EQ(TallyLabelNumber(bet), label);
        if (win) {
            ASSERT_EQ(bet, Bet::Win(command - 1));
        } else {
            const int n = command - 8;
            ASSERT_EQ(bet, Bet::Exacta(n));
            const ExactaPair pair = ExactaPair::FromIndex(n);
            EXPECT_EQ(std::to_string(pair.First) + "-" + std::to_string(pair.Second), pairCaptions[n]);
            EXPECT_EQ(pair.Index(), n);
        }

        for (int press = 1; press <= 2; ++press) {
            const BetSnapshot before = Snapshot();
            game.ClickBet(bet);
            const BetSnapshot after = Snapshot();

            // Starting from the earlier snapshot and changing only one tally, its caption and the
            // coins makes a change to any other button fail the comparison.
            BetSnapshot expected = before;
            if (win) {
                expected.Tallies.Win[command - 1] += 1;
                expected.WinTally[label - 3] = std::to_string(press);
            } else {
                expected.Tallies.Exacta[command - 8] += 1;
                expected.ExactaTally[label - 11] = std::to_string(press);
            }
            expected.Coins -= 1;
            expected.CoinsCaption = NumberText(expected.Coins);
            EXPECT_EQ(after, expected) << "press " << press;
            EXPECT_EQ(TallyCaption(label), std::to_string(press));
        }
    }
    EXPECT_EQ(state().Purse.Coins, 0);
}

TEST_F(Bets, CoinsTakenEqualTheTalliesWhileBettingIsOpen)
{
    const Bet bets[] = {Bet::Win(2), Bet::Exacta(5), Bet::Exacta(5), Bet::Win(5), Bet::Exacta(24)};
    // Presses fall on even seconds, so the ten coins go at seconds 0 to 18, each of the five bets
    // twice, and the guard skips seconds 20 and 22. The 23 ticks end one second before betting
    // closes.
    for (int second = 0; second < 23; ++second) {
        if (second % 2 == 0 && state().Purse.Coins > 0)
            game.ClickBet(bets[(second / 2) % 5]);
        clock.Advance(1000);
        ASSERT_TRUE(screen().Main.BetButtonsEnabled);
        EXPECT_EQ(10 - state().Purse.Coins, SumOfTallies(state().Tallies)) << "second " << second;
        EXPECT_EQ(screen().Main.Coins, NumberText(state().Purse.Coins));
    }
    EXPECT_EQ(state().Purse.Coins, 0);
}

TEST_F(Bets, PressAtOneSecondLeftIsTakenAndNoneAfterTheClose)
{
    // The first tick shows 23 seconds, so after 23 ticks one second is left and the next tick
    // closes betting.
    clock.Advance(23 * 1000);
    ASSERT_EQ(screen().Main.Status, "第1競走締切1秒前");
    game.ClickBet(Bet::Exacta(9));
    EXPECT_EQ(state().Tallies.Exacta[9], 1);
    EXPECT_EQ(screen().Main.Coins, "9");

    clock.Advance(1000);
    ASSERT_FALSE(screen().Main.BetButtonsEnabled);
    const BetSnapshot closed = Snapshot();
    game.ClickBet(Bet::Exacta(9));
    game.ClickBet(Bet::Win(4));
    EXPECT_EQ(Snapshot(), closed);

    // With the purse empty, a press on a disabled button does not even ask.
    game.MutableState().Purse.Coins = 0;
    game.ClickBet(Bet::Win(4));
    // The prompt would appear here if the purse were checked before the disabled button.
    EXPECT_FALSE(screen().Prompt.NoCoins);
}

TEST_F(Bets, AllCoinsMayGoOnOneBet)
{
    for (int i = 0; i < 10; ++i)
        game.ClickBet(Bet::Exacta(17));
    EXPECT_EQ(state().Tallies.Exacta[17], 10);
    EXPECT_EQ(screen().Main.ExactaTally[17], "10");
    EXPECT_EQ(screen().Main.Coins, "0");
    EXPECT_EQ(SumOfTallies(state().Tallies), 10);
}

} // namespace
} // namespace zelvaro::testing
