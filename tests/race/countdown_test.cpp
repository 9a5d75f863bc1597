/*
 * Checks the betting countdown, which ticks once a second, writes the seconds left to the status
 * line and the About box, and on its 24th tick closes betting and brings up the start signal. The
 * tests advance the virtual clock by whole seconds and read the screen after the ticks. The
 * Countdown field runs four below the seconds shown: it starts at 20, the first tick makes it 19
 * and shows 23, and the close leaves it at -4.
 */
#include "support/game_fixture.h"

#include <string>

namespace zelvaro::testing {
namespace {

constexpr const char* kClosingText = "間もなくスタ－トです。";

class Countdown : public GameFixture {
protected:
    void Tick() { clock.Advance(1000); }

    // Through race after race, betting nothing, to the open betting of race `number`.
    void PlayToRace(int number)
    {
        // OK on the result dialog opens the next race, so the loop ends with betting open and no
        // countdown tick yet.
        while (state().RaceNumber < number) {
            ASSERT_TRUE(RunToResult());
            game.ClickResultOk();
        }
    }
};

TEST_F(Countdown, FirstRaceShowsTheSecondsLeftOnTheStatusLineAndInTheAboutBox)
{
    StartToMainWindow();
    EXPECT_EQ(screen().Main.Status, "") << "nothing before the first tick of a run";
    EXPECT_EQ(screen().About.CountdownLine, "");

    for (int seconds = 23; seconds >= 1; --seconds) {
        SCOPED_TRACE(seconds);
        Tick();
        const std::string n = std::to_string(seconds);
        EXPECT_EQ(screen().Main.Status, "第1競走締切" + n + "秒前");
        EXPECT_EQ(screen().About.CountdownLine, "競走締切" + n + "秒前");
        // From 19 at 23 seconds down to -3 at 1 second.
        EXPECT_EQ(state().Progress.Countdown, seconds - 4);
        EXPECT_TRUE(screen().Main.BetButtonsEnabled);
        EXPECT_TRUE(state().Timers.Countdown->Enabled());
        EXPECT_FALSE(screen().Main.SignalVisible);
    }

    Tick();
    EXPECT_EQ(screen().Main.Status, kClosingText) << "never a countdown text with 0";
    // The About box does show 0, where the status line changes to the closing text.
    EXPECT_EQ(screen().About.CountdownLine, "競走締切0秒前");
}

TEST_F(Countdown, ClosingTickShutsBettingAndRaisesTheSignal)
{
    StartToMainWindow();
    // 23 ticks leave one second, the last moment at which a bet is taken.
    clock.Advance(23 * 1000);
    ASSERT_EQ(screen().Main.Status, "第1競走締切1秒前");
    game.ClickBet(Bet::Win(3));
    EXPECT_EQ(state().Tallies.Win[3], 1) << "a bet at 1 second is taken";

    Tick();
    EXPECT_FALSE(screen().Main.BetButtonsEnabled);
    EXPECT_FALSE(state().Timers.Countdown->Enabled());
    EXPECT_TRUE(screen().Main.SignalVisible);
    EXPECT_EQ(screen().Main.SignalPicture, 0);
    EXPECT_TRUE(state().Timers.Signal->Enabled());
    EXPECT_EQ(state().Progress.Countdown, -4);

    game.ClickBet(Bet::Win(3));
    EXPECT_EQ(state().Tallies.Win[3], 1) << "no bet after the close";
    // Just the accepted bet was paid for; the refused click cost nothing.
    EXPECT_EQ(state().Purse.Coins, 9);
}

TEST_F(Countdown, StaysClosedThroughTheRace)
{
    StartToMainWindow();
    RunCountdown();
    clock.Advance(10000);
    // A countdown timer still running would have taken it below -4 in these ten seconds.
    EXPECT_EQ(state().Progress.Countdown, -4);
    EXPECT_EQ(screen().About.CountdownLine, "競走締切0秒前");

    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(state().Progress.Countdown, -4);
    EXPECT_EQ(screen().About.CountdownLine, "競走締切0秒前") << "kept under the result dialog";

    game.ClickResultOk();
    // OK resets the counter, but the text in the About box is written by a tick and so lags
    // behind.
    EXPECT_EQ(state().Progress.Countdown, 20);
    EXPECT_EQ(screen().About.CountdownLine, "競走締切0秒前") << "until the next race's first tick";
    Tick();
    EXPECT_EQ(screen().Main.Status, "第2競走締切23秒前");
    EXPECT_EQ(screen().About.CountdownLine, "競走締切23秒前");
}

TEST_F(Countdown, TwelfthRaceCountsDownWithItsOwnNumber)
{
    StartToMainWindow();
    PlayToRace(12);
    // 22 ticks leave 24 - 22 = 2 seconds.
    clock.Advance(22 * 1000);
    EXPECT_EQ(screen().Main.Status, "第12競走締切2秒前");
    Tick();
    EXPECT_EQ(screen().Main.Status, "第12競走締切1秒前");
    Tick();
    EXPECT_EQ(screen().Main.Status, kClosingText);
}

// The line is written whether the box is open or not. Clicks take no virtual time, so the ticks
// add up: 5 + 1 leave 18, 5 more leave 13, and the last 13 reach 0.
TEST_F(Countdown, WritesIntoTheAboutBoxWithoutShowingOrHidingIt)
{
    StartToMainWindow();
    clock.Advance(5 * 1000);
    EXPECT_FALSE(screen().About.Visible) << "never opened";

    game.ClickAbout();
    ASSERT_TRUE(screen().About.Visible);
    Tick();
    EXPECT_TRUE(screen().About.Visible);
    EXPECT_EQ(screen().About.CountdownLine, "競走締切18秒前");

    game.ClickAboutOk();
    ASSERT_FALSE(screen().About.Visible);
    clock.Advance(5 * 1000);
    EXPECT_FALSE(screen().About.Visible) << "hidden again";
    EXPECT_EQ(screen().About.CountdownLine, "競走締切13秒前");

    game.ClickAbout();
    clock.Advance(13 * 1000);
    EXPECT_TRUE(screen().About.Visible) << "left open over the close";
    EXPECT_EQ(screen().About.CountdownLine, "競走締切0秒前");
}

} // namespace
} // namespace zelvaro::testing
