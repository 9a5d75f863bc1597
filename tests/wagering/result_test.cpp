/*
 * Plays whole races in virtual time and checks what the result dialog shows and what closing it
 * leads to. Helpers queue scripted draws so that lanes 1 and 2 finish in that order at known odds,
 * place bets, and advance the clock until the dialog is up. Closing it prepares the next race or,
 * when the purse is empty, shows the game-over message and then ends the game. Draws for a race
 * must be queued before the step that prepares it: start-up for race 1, closing the dialog for
 * later ones.
 */
#include "support/game_fixture.h"

#include <functional>
#include <string>

namespace zelvaro::testing {
namespace {

struct LaneSetup {
    int Entry, Grade, Engine, Boat, StartDraw;
};
using RaceSetup = std::array<LaneSetup, kLanes>;

// Lane 1 alone is fast and wins; lane 2 comes second. Lane 1's win odds are
// half its grade, lane 2's are 8.5, so the 1-2 pair pays 0.5 x grade + 4.25.
constexpr RaceSetup LaneOneWins(int grade)
{
    // With grade 1 the win pays 0.5 and the pair 1-2 pays 4.75; with grade 4 they pay 2 and 6.25.
    // Changing the ratings of lane 1 or 2 shifts the odds that the tests below expect.
    return {{{1, grade, 9, 10, 16},
             {12, 1, 1, 2, 1},
             {3, 1, 1, 1, 1},
             {4, 1, 1, 1, 1},
             {5, 1, 1, 1, 1},
             {6, 1, 1, 1, 1}}};
}

// Lanes 1 and 2 at both ratings 10 (odds 0) finish 1-2 long before the others.
constexpr RaceSetup FastPairAtOddsZero()
{
    return {{{1, 1, 10, 10, 16},
             {12, 1, 10, 10, 16},
             {3, 1, 1, 1, 1},
             {4, 1, 1, 1, 1},
             {5, 1, 1, 1, 1},
             {6, 1, 1, 1, 1}}};
}

// The card draws, then the start draws; the commentary's draws fall to the
// fallback generator.
void QueueRaceDraws(ScriptedDraws& draws, const RaceSetup& race)
{
    // Two separate loops keep the six lanes' card draws together ahead of any start draw; queuing
    // both per lane would mix the two phases.
    for (const LaneSetup& l : race)
        draws.QueueLane(l.Entry, l.Grade, l.Engine, l.Boat);
    for (const LaneSetup& l : race)
        draws.Queue(l.StartDraw, 16);
}

class ResultDialog : public GameFixture {
protected:
    void QueueRace(const RaceSetup& race) { QueueRaceDraws(draws, race); }

    void StartWith(const RaceSetup& race)
    {
        QueueRace(race);
        StartToMainWindow();
    }

    void Press(Bet bet, int times)
    {
        for (int i = 0; i < times; ++i)
            game.ClickBet(bet);
    }

    // Fits only setups where lane 1 wins and lane 2 is second, since it checks the finishers too.
    // It returns void because gtest's ASSERT macros need that.
    void RunRace()
    {
        ASSERT_TRUE(RunToResult());
        ASSERT_EQ(state().Progress.First, 1);
        ASSERT_EQ(state().Progress.Second, 2);
    }

    bool AnyTimerEnabled() const
    {
        const GameTimers& t = state().Timers;
        return t.Splash->Enabled() || t.Signal->Enabled() || t.Countdown->Enabled() || t.Race->Enabled() ||
               t.Commentary->Enabled();
    }
};

TEST_F(ResultDialog, OkOnAnEmptyPurseShowsGameOverAndThenEnds)
{
    StartWith(LaneOneWins(1));
    // All ten coins go on a losing lane, so nothing is paid and the purse is still 0 when the
    // dialog is closed.
    Press(Bet::Win(6), 10);
    RunRace();
    ASSERT_EQ(state().Purse.Coins, 0);

    game.ClickResultOk();
    EXPECT_TRUE(screen().Prompt.GameOver);
    EXPECT_TRUE(screen().Result.Visible) << "the dialog stays under the message";
    EXPECT_EQ(state().RaceNumber, 1) << "no next race is prepared";
    EXPECT_FALSE(state().Timers.Countdown->Enabled());
    EXPECT_FALSE(screen().Ended);

    game.ClickResultOk(); // under the message box: not taken
    game.CloseResult();
    EXPECT_EQ(state().RaceNumber, 1);

    game.DismissGameOver();
    EXPECT_TRUE(screen().Ended);
    EXPECT_FALSE(screen().Prompt.GameOver);
    EXPECT_FALSE(AnyTimerEnabled());
    // Asks the clock itself, which would also report an enabled timer that is not among the five
    // the helper names.
    EXPECT_EQ(clock.NextDue(), -1);
}

TEST_F(ResultDialog, WinningBetCutToNothingStillEndsTheGame)
{
    struct Case {
        const char* name;
        RaceSetup race;
        int winBets; // on lane 1; the rest of the ten coins go on lane 6
    };
    const Case cases[] = {
        {"one bet at 0.5", LaneOneWins(1), 1},
        {"every coin at odds 0", FastPairAtOddsZero(), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualClock caseClock;
        ScriptedDraws caseDraws;
        // Each case needs a game still in race 1, so it gets its own instead of the fixture's.
        // Declared last, it is destroyed before its clock and draws.
        Game caseGame{caseClock, caseDraws};
        QueueRaceDraws(caseDraws, c.race);
        caseGame.Start();
        caseClock.Advance(1500);
        // A single bet at 0.5 pays 0.5, cut to 0, and ten bets at odds 0 pay 0, so a won bet still
        // leaves the purse empty.
        for (int i = 0; i < 10; ++i)
            caseGame.ClickBet(i < c.winBets ? Bet::Win(1) : Bet::Win(6));
        // The limit is 60000 virtual milliseconds; AdvanceUntil returns false if the dialog is not
        // up by then, and the test stops here.
        ASSERT_TRUE(caseClock.AdvanceUntil([&] { return caseGame.Screen().Result.Visible; }, 60000));
        ASSERT_EQ(caseGame.State().Progress.First, 1);
        EXPECT_EQ(caseGame.State().Purse.Coins, 0);

        caseGame.ClickResultOk();
        EXPECT_TRUE(caseGame.Screen().Prompt.GameOver);
        EXPECT_EQ(caseGame.State().RaceNumber, 1);
    }
}

TEST_F(ResultDialog, PayoutLiftsAnEmptyPurseAndTheNextRaceShowsIt)
{
    StartWith(LaneOneWins(4)); // lane 1 at odds 2
    Press(Bet::Win(1), 10);
    RunRace();
    // Ten bets at odds 2 pay 20; the stakes are not added back.
    EXPECT_EQ(state().Purse.Coins, 20);
    EXPECT_EQ(screen().Main.Coins, "0") << "settlement does not refresh the coin count";

    game.ClickResultOk();
    EXPECT_FALSE(screen().Prompt.GameOver);
    EXPECT_EQ(state().RaceNumber, 2);
    EXPECT_EQ(screen().Main.Coins, "20");
    EXPECT_EQ(screen().Main.WinTally[1], "0");
    EXPECT_EQ(state().Tallies.Win[1], 0);
    EXPECT_TRUE(state().Timers.Countdown->Enabled());
    EXPECT_TRUE(screen().Main.BetButtonsEnabled);
    EXPECT_FALSE(screen().Result.Loaded);
    EXPECT_FALSE(screen().Result.Visible);
    EXPECT_TRUE(screen().Result.Heading.empty()) << "unloading loses the captions";

    game.ClickBet(Bet::Win(2));
    EXPECT_EQ(screen().Main.Coins, "19");
}

TEST_F(ResultDialog, CloseDoesWhatOkDoes)
{
    struct Case {
        const char* name;
        std::function<void(Game&)> close;
    };
    const Case cases[] = {
        {"O   K", [](Game& g) { g.ClickResultOk(); }},
        {"title bar", [](Game& g) { g.CloseResult(); }},
    };
    for (const Case& c : cases) {
        for (const bool broke : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (broke ? ", empty purse" : ", coins left"));
            VirtualClock caseClock;
            ScriptedDraws caseDraws;
            Game caseGame{caseClock, caseDraws};
            caseGame.Start();
            caseClock.Advance(1500);
            if (broke) {
                for (int i = 0; i < 10; ++i)
                    caseGame.ClickBet(Bet::Exacta(0));
            }
            ASSERT_TRUE(caseClock.AdvanceUntil([&] { return caseGame.Screen().Result.Visible; }, 60000));
            // Any bet of the fallback race may win; the purse decides.
            caseGame.MutableState().Purse.Coins = broke ? 0 : 3;

            // The four runs cross two ways of closing with two purses: 0 must bring the game-over
            // message and stay in race 1, while 3 must hide the dialog and move to race 2.
            c.close(caseGame);
            EXPECT_EQ(caseGame.Screen().Prompt.GameOver, broke);
            EXPECT_EQ(caseGame.Screen().Result.Visible, broke);
            EXPECT_EQ(caseGame.State().RaceNumber, broke ? 1 : 2);
        }
    }
}

TEST_F(ResultDialog, EveryRaceGetsAFreshlyLoadedDialog)
{
    StartWith(LaneOneWins(1));
    const std::uint64_t atStartUp = screen().Result.Generation;
    EXPECT_TRUE(screen().Result.Loaded) << "start-up loads it hidden";
    EXPECT_FALSE(screen().Result.Visible);

    RunRace();
    EXPECT_EQ(screen().Result.Generation, atStartUp) << "race 1 shows the dialog loaded at start-up";
    EXPECT_EQ(screen().Result.Heading, "第1競走結果");

    QueueRace(LaneOneWins(2));
    game.ClickResultOk();
    RunRace();
    EXPECT_EQ(screen().Result.Generation, atStartUp + 1) << "made anew, so centred again";
    EXPECT_EQ(screen().Result.Heading, "第2競走結果");
    // Half of grade 2, which shows that race 2 ran on the card queued before OK.
    EXPECT_EQ(screen().Result.WinOdds, "1");
}

TEST_F(ResultDialog, WholeRaceFromBettingToTheNextCountdown)
{
    StartWith(LaneOneWins(1));
    ASSERT_TRUE(screen().Main.Visible);
    EXPECT_EQ(screen().Main.Status, "");

    clock.Advance(1000);
    EXPECT_EQ(screen().Main.Status, "第1競走締切23秒前");
    Press(Bet::Win(1), 1);    // 0.5
    Press(Bet::Exacta(0), 1); // 1-2 at 4.75
    Press(Bet::Exacta(5), 4); // 2-1 loses
    Press(Bet::Win(2), 4);    // the second boat loses
    EXPECT_EQ(screen().Main.Coins, "0");
    EXPECT_EQ(screen().Main.ExactaOdds[0], "4.75");

    clock.Advance(23 * 1000);
    EXPECT_EQ(screen().Main.Status, "間もなくスタ－トです。");
    EXPECT_FALSE(screen().Main.BetButtonsEnabled);

    RunRace();
    EXPECT_FALSE(state().Timers.Race->Enabled());
    EXPECT_FALSE(state().Timers.Commentary->Enabled());
    // This refers to the live view, so the captions must be read before OK unloads the dialog.
    const ResultView& r = screen().Result;
    EXPECT_EQ(r.Heading, "第1競走結果");
    EXPECT_EQ(r.Winner, "勝者   1号艇 青木");
    EXPECT_EQ(r.WinLane, "1");
    EXPECT_EQ(r.FirstLane, "1");
    EXPECT_EQ(r.SecondLane, "2");
    EXPECT_EQ(r.WinOdds, "0.5");
    EXPECT_EQ(r.ExactaOdds, "4.75");
    // The win pays 0.5, cut to 0, and the pair 4.75, cut to 4. Adding first would give 5.25 and a
    // purse of 5.
    EXPECT_EQ(state().Purse.Coins, 4) << "0.5 and 4.75, each cut on its own";
    EXPECT_EQ(screen().Main.Coins, "0");

    // The game waits for the player: nothing ticks while the dialog is up.
    const std::string status = screen().Main.Status;
    clock.Advance(60000);
    // The status was copied by value above, so this compares the caption with its earlier text and
    // not with itself.
    EXPECT_EQ(screen().Main.Status, status);
    EXPECT_EQ(clock.NextDue(), -1);

    QueueRace(LaneOneWins(1));
    game.ClickResultOk();
    EXPECT_EQ(screen().Main.Coins, "4");
    EXPECT_EQ(screen().Main.Status, status) << "the preparation leaves the status line";
    clock.Advance(1000);
    EXPECT_EQ(screen().Main.Status, "第2競走締切23秒前");
    EXPECT_EQ(screen().About.CountdownLine, "競走締切23秒前");
}

} // namespace
} // namespace zelvaro::testing
