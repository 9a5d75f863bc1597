/*
 * Drives the game's clicks, closes and answers, and checks which of them take effect in which
 * state. Describe turns state and view into one text, and most tests compare that text before and
 * after an action, so an unwanted change shows whichever field it hits. The rules covered are that
 * a message box or the result dialog blocks the other windows, that an answer counts only while
 * its question is open, and that nothing runs once the game has ended. Time moves only through the
 * virtual clock, so snapshots differ by what a test does, not by how long it takes.
 */
#include "support/game_fixture.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zelvaro::testing {
namespace {

// Everything an entry point could change, as text, so a difference reads plainly.
std::string Describe(const Game& game)
{
    const View& v = game.Screen();
    const GameState& s = game.State();
    std::ostringstream out;
    // The flags print as 0 or 1 side by side, so the order here is the only key to reading a
    // failure. A new field that an entry point can change must be added, or the comparisons will
    // not notice it. All five timers are dereferenced and must exist by now.
    out << "ended=" << v.Ended << " prompts=" << v.Prompt.NoCoins << v.Prompt.QuitConfirm << v.Prompt.GameOver
        << " about=" << v.About.Loaded << v.About.Visible << " '" << v.About.CountdownLine << "'"
        << " result=" << v.Result.Loaded << v.Result.Visible << "#" << v.Result.Generation
        << " main=" << v.Main.Visible << " bets=" << v.Main.BetButtonsEnabled
        << " quit=" << v.Main.QuitEnabled << " aboutButton=" << v.Main.AboutEnabled << " status='"
        << v.Main.Status << "' coins=" << s.Purse.Coins << "/'" << v.Main.Coins << "' race=" << s.RaceNumber
        << " countdown=" << s.Progress.Countdown << " signal=" << s.Progress.SignalFrame
        << " finish=" << s.Progress.First << s.Progress.Second << " phase=" << s.Commentary.Phase
        << " timers=" << s.Timers.Splash->Enabled() << s.Timers.Signal->Enabled()
        << s.Timers.Countdown->Enabled() << s.Timers.Race->Enabled() << s.Timers.Commentary->Enabled()
        << " tallies=";
    // State tally and shown tally are both printed, so a click that updates just one of them is
    // also seen.
    for (int lane = 1; lane <= kLanes; ++lane)
        out << s.Tallies.Win[lane] << v.Main.WinTally[lane] << ",";
    for (int pair = 0; pair < kExactaPairs; ++pair)
        out << s.Tallies.Exacta[pair] << v.Main.ExactaTally[pair] << ",";
    out << " boats=";
    for (int lane = 1; lane <= kLanes; ++lane)
        out << s.Progress.Boats[lane].Left << "/" << s.Progress.Boats[lane].Top << ",";
    return out.str();
}

struct Action {
    // Used only to name the action in a failure message.
    const char* name;
    std::function<void(Game&)> run;
};

// The clicks and closes of the main window and of the About box.
const std::vector<Action>& WindowActions()
{
    // Built once and returned by reference; a test that needs more actions copies the list first.
    // Exacta(29) is the last pair, 6-5.
    static const std::vector<Action> actions = {
        {"win bet", [](Game& g) { g.ClickBet(Bet::Win(1)); }},
        {"exacta bet", [](Game& g) { g.ClickBet(Bet::Exacta(29)); }},
        {"ABOUT", [](Game& g) { g.ClickAbout(); }},
        {"QUIT", [](Game& g) { g.ClickQuit(); }},
        {"close main window", [](Game& g) { g.CloseMainWindow(); }},
        {"About O  K", [](Game& g) { g.ClickAboutOk(); }},
        {"close About", [](Game& g) { g.CloseAbout(); }},
    };
    return actions;
}

class EntryPoints : public GameFixture {
protected:
    // The text snapshot of the game, not the clock's time.
    std::string Now() const { return Describe(game); }

    void ExpectEachActionChangesNothing(const std::vector<Action>& actions)
    {
        for (const Action& a : actions) {
            // Taken anew for each action, so one that does change something is reported by its own
            // name and not again by those after it.
            const std::string before = Now();
            a.run(game);
            EXPECT_EQ(Now(), before) << a.name;
        }
    }

    void RunToRaceStart()
    {
        RunCountdown();
        // Waits at most 1000 on the clock for the signal frame to turn 1. A failed ASSERT in this
        // helper does not stop the calling test.
        ASSERT_TRUE(clock.AdvanceUntil([this] { return state().Progress.SignalFrame == 1; }, 1000));
    }

    bool AnyTimerEnabled() const
    {
        const GameTimers& t = state().Timers;
        return t.Splash->Enabled() || t.Signal->Enabled() || t.Countdown->Enabled() || t.Race->Enabled() ||
               t.Commentary->Enabled();
    }
};

TEST_F(EntryPoints, NothingReachesTheMainWindowBeforeItShows)
{
    game.Start();
    clock.Advance(1000);
    ExpectEachActionChangesNothing(WindowActions());
    // The splash lasts 1500, of which 1000 have passed. A restart would delay the main window to
    // 2500, so seeing it after another 500 shows the count went on.
    game.Start(); // a second start does not restart the splash
    clock.Advance(500);
    EXPECT_TRUE(screen().Main.Visible);
}

TEST_F(EntryPoints, ResultDialogTakesTheInputOfEveryOtherWindow)
{
    StartToMainWindow();
    game.ClickAbout(); // left open from the countdown on
    // About is opened before the race because its button is disabled while one runs; it must
    // survive until the dialog appears.
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(screen().About.Visible);

    ExpectEachActionChangesNothing(WindowActions());
    EXPECT_TRUE(screen().About.Visible);
    EXPECT_FALSE(screen().Prompt.QuitConfirm) << "the main window's close box is under the dialog";

    // Even with the buttons enabled, the modal dialog keeps the clicks away.
    game.MutableState().Screen.Main.BetButtonsEnabled = true;
    game.MutableState().Screen.Main.QuitEnabled = true;
    game.MutableState().Screen.Main.AboutEnabled = true;
    // The first snapshot is taken after the flags are forced, so the flags themselves do not count
    // as a change.
    ExpectEachActionChangesNothing(WindowActions());
}

TEST_F(EntryPoints, OpenMessageBoxTakesTheInputOfEveryWindow)
{
    struct Case {
        const char* name;
        // open brings the box up through ordinary clicks, and isOpen confirms it, so the blocking
        // is never tested without a box.
        std::function<void(Game&)> open;
        std::function<bool(const Prompts&)> isOpen;
    };
    const Case cases[] = {
        {"quit confirmation", [](Game& g) { g.ClickQuit(); }, [](const Prompts& p) { return p.QuitConfirm; }},
        {"no coins",
         [](Game& g) {
             // The purse starts with 10 coins and each bet takes one, so the eleventh click finds
             // it empty and brings up the message.
             for (int i = 0; i < 11; ++i)
                 g.ClickBet(Bet::Win(2));
         },
         [](const Prompts& p) { return p.NoCoins; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a game of its own, since the first leaves its question open. The clock
        // and the draws are declared before the game that is given them, so they outlive it.
        VirtualClock caseClock;
        ScriptedDraws caseDraws;
        Game caseGame{caseClock, caseDraws};
        caseGame.Start();
        caseClock.Advance(1500);
        // About has to open first; once a message box is up this click would be ignored.
        caseGame.ClickAbout();
        c.open(caseGame);
        ASSERT_TRUE(c.isOpen(caseGame.Screen().Prompt));

        std::vector<Action> actions = WindowActions();
        actions.push_back({"result O   K", [](Game& g) { g.ClickResultOk(); }});
        for (const Action& a : actions) {
            const std::string before = Describe(caseGame);
            a.run(caseGame);
            EXPECT_EQ(Describe(caseGame), before) << a.name;
        }
        EXPECT_TRUE(caseGame.Screen().About.Visible);
    }
}

TEST_F(EntryPoints, QuitAnsweredNoChangesNothing)
{
    StartToMainWindow();
    game.ClickBet(Bet::Win(3));
    clock.Advance(2000);
    // Taken with the question not yet open, so the comparison also shows that No clears the prompt
    // and leaves the timers and the purse alone.
    const std::string before = Now();

    game.ClickQuit();
    EXPECT_TRUE(screen().Prompt.QuitConfirm);
    game.AnswerQuit(false);
    EXPECT_EQ(Now(), before);

    clock.Advance(1000);
    // Three seconds have passed in all, and 21 is what the countdown shows at that time without
    // any question in between.
    EXPECT_EQ(screen().Main.Status, "第1競走締切21秒前") << "the countdown goes on";
    game.ClickBet(Bet::Win(3));
    EXPECT_EQ(state().Tallies.Win[3], 2);
}

TEST_F(EntryPoints, QuitAnsweredYesEndsTheProgramAtOnce)
{
    StartToMainWindow();
    for (int i = 0; i < 3; ++i)
        game.ClickBet(Bet::Exacta(4));
    game.ClickQuit();
    game.AnswerQuit(true);

    EXPECT_TRUE(screen().Ended);
    EXPECT_FALSE(screen().Prompt.QuitConfirm);
    EXPECT_FALSE(AnyTimerEnabled());
    // -1 stands for no timer waiting, so time alone can no longer reach the game.
    EXPECT_EQ(clock.NextDue(), -1);
    EXPECT_EQ(state().Purse.Coins, 7) << "stakes are not paid back";

    const std::string ended = Now();
    clock.Advance(120000);
    EXPECT_EQ(Now(), ended);

    std::vector<Action> everything = WindowActions();
    // The timer handlers are called directly, because the stopped timers will not call them any
    // more. Each has to check for the end itself.
    everything.insert(everything.end(), {
                                            {"start", [](Game& g) { g.Start(); }},
                                            {"answer quit", [](Game& g) { g.AnswerQuit(true); }},
                                            {"dismiss no coins", [](Game& g) { g.DismissNoCoins(); }},
                                            {"result O   K", [](Game& g) { g.ClickResultOk(); }},
                                            {"close result", [](Game& g) { g.CloseResult(); }},
                                            {"dismiss game over", [](Game& g) { g.DismissGameOver(); }},
                                            {"splash tick", [](Game& g) { g.OnSplashTimer(); }},
                                            {"countdown tick", [](Game& g) { g.OnCountdownTimer(); }},
                                            {"signal tick", [](Game& g) { g.OnSignalTimer(); }},
                                            {"race tick", [](Game& g) { g.OnRaceTimer(); }},
                                            {"commentary tick", [](Game& g) { g.OnCommentaryTimer(); }},
                                        });
    ExpectEachActionChangesNothing(everything);
    // Start and the handlers could have enabled a timer again; none may.
    EXPECT_EQ(clock.NextDue(), -1);
}

TEST_F(EntryPoints, ClosingTheMainWindowAsksAlsoDuringARace)
{
    StartToMainWindow();
    game.CloseMainWindow();
    EXPECT_TRUE(screen().Prompt.QuitConfirm);
    game.AnswerQuit(false);

    // The countdown has to be resumed by the No above before the race can be reached.
    RunToRaceStart();
    clock.Advance(1000);
    game.CloseMainWindow();
    EXPECT_TRUE(screen().Prompt.QuitConfirm);
    game.AnswerQuit(false);
    // Read after the answer, so the movement measured next belongs to the time after the question
    // closed.
    const double left = state().Progress.Boats[1].Left;
    clock.Advance(1000);
    EXPECT_GT(state().Progress.Boats[1].Left, left) << "No lets the race go on";

    game.CloseMainWindow();
    game.AnswerQuit(true);
    EXPECT_TRUE(screen().Ended);
    EXPECT_FALSE(AnyTimerEnabled());
    // Boat positions are part of the snapshot, so a race still running would show in the later
    // comparison.
    const std::string ended = Now();
    clock.Advance(30000);
    EXPECT_EQ(Now(), ended) << "no boat moves after the end";
}

TEST_F(EntryPoints, QuitAndAboutAreRefusedDuringARace)
{
    StartToMainWindow();
    RunToRaceStart();
    ASSERT_FALSE(screen().Main.QuitEnabled);
    ASSERT_FALSE(screen().Main.AboutEnabled);

    const std::string before = Now();
    // The QUIT button is refused here, while the window's close box still asks during a race; the
    // two must not be merged into one check.
    game.ClickQuit();
    game.ClickAbout();
    EXPECT_EQ(Now(), before);

    ASSERT_TRUE(RunToResult());
    game.ClickResultOk();
    ASSERT_EQ(state().RaceNumber, 2);
    game.ClickAbout();
    EXPECT_TRUE(screen().About.Visible) << "the next preparation enables ABOUT again";
    // About is still open at this point and does not block QUIT, unlike the result dialog and the
    // message boxes.
    game.ClickQuit();
    EXPECT_TRUE(screen().Prompt.QuitConfirm);
}

TEST_F(EntryPoints, AboutBoxOpensOnceAndClosesEitherWay)
{
    StartToMainWindow();
    clock.Advance(3000);
    game.ClickAbout();
    EXPECT_TRUE(screen().About.Visible);
    EXPECT_EQ(screen().About.CountdownLine, "競走締切21秒前");
    // Holds the loaded and visible flags and the countdown line, so a second click must neither
    // reload the box nor rewrite its text.
    const std::string once = Now();
    game.ClickAbout();
    EXPECT_EQ(Now(), once) << "a second ABOUT shows the same one box";

    game.ClickAboutOk();
    EXPECT_FALSE(screen().About.Visible);
    EXPECT_TRUE(screen().About.Loaded) << "hidden, never unloaded";

    clock.Advance(1000);
    game.ClickAbout();
    EXPECT_TRUE(screen().About.Visible);
    EXPECT_EQ(screen().About.CountdownLine, "競走締切20秒前");
    game.CloseAbout();
    EXPECT_FALSE(screen().About.Visible);
    EXPECT_TRUE(screen().About.Loaded);

    // One second later the line has gone from 20 to 19 although nobody sees the box, so reopening
    // it needs no refresh.
    clock.Advance(1000);
    EXPECT_FALSE(screen().About.Visible) << "the countdown writes into the hidden box";
    EXPECT_EQ(screen().About.CountdownLine, "競走締切19秒前");
}

TEST_F(EntryPoints, AnswersWithoutTheirQuestionChangeNothing)
{
    StartToMainWindow();
    clock.Advance(1000);
    // The prompt flags are off and the result dialog is hidden, so each handler has to test for
    // its own question or window before acting.
    ExpectEachActionChangesNothing({
        {"answer quit yes", [](Game& g) { g.AnswerQuit(true); }},
        {"answer quit no", [](Game& g) { g.AnswerQuit(false); }},
        {"dismiss game over", [](Game& g) { g.DismissGameOver(); }},
        {"dismiss no coins", [](Game& g) { g.DismissNoCoins(); }},
        {"hidden result O   K", [](Game& g) { g.ClickResultOk(); }},
        {"hidden result closed", [](Game& g) { g.CloseResult(); }},
        {"hidden About O  K", [](Game& g) { g.ClickAboutOk(); }},
    });
    // A result OK that acted would have moved on to race 2, and a Yes that acted would have ended
    // the game.
    EXPECT_EQ(state().RaceNumber, 1);
    EXPECT_FALSE(screen().Ended);
}

// A quit question asked during a race stays on top of the result dialog that
// opens after it: it is answered first, and the dialog's OK waits for it.
TEST_F(EntryPoints, QuestionOpenBeforeTheResultIsAnsweredBeforeItsOk)
{
    StartToMainWindow();
    RunToRaceStart();
    // Closing the window is the way to ask here, as QUIT is disabled in a race. The race then runs
    // on to its result under the open question.
    game.CloseMainWindow();
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(screen().Prompt.QuitConfirm);

    const std::string waiting = Now();
    // Both ways of leaving the result dialog are tried, since either would start the next race.
    game.ClickResultOk();
    game.CloseResult();
    EXPECT_EQ(Now(), waiting);

    game.AnswerQuit(false);
    game.ClickResultOk();
    // The result dialog is unloaded when it closes, whereas the About box is only hidden and stays
    // loaded.
    EXPECT_FALSE(screen().Result.Loaded);
    EXPECT_EQ(state().RaceNumber, 2);
}

} // namespace
} // namespace zelvaro::testing
