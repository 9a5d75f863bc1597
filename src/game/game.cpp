/*
 * Routes window events and timer ticks to the rules and drops those that the current view state
 * does not allow. All handlers work on the one m_state, and its Screen part doubles as the record
 * of which windows and prompts are open. Start shows the splash window, whose tick loads the other
 * windows and shows the main one; after that, clicks and the four main timers drive the game. Boat
 * positions live in Progress and reach the view only through PublishBoats, so code that moves
 * boats must be followed by it. Once End has run, the handlers return without acting.
 */
#include "game.h"

#include "card/race_preparation.h"
#include "common/layout.h"
#include "race/boat_motion.h"
#include "race/commentary.h"
#include "race/countdown.h"
#include "race/start_signal.h"
#include "wagering/result.h"

namespace zelvaro {

namespace {

// The course's pictures as the main window lays them out, back to front.
std::vector<CourseItem> LaidOutStacking()
{
    // Later items cover earlier ones: 30 wake marks lie under the 6 boats, and the signal and
    // flags lie on top.
    std::vector<CourseItem> items;
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (int mark = 0; mark < kWakeMarks; ++mark)
            items.push_back({CourseItem::Kind::WakeMark, lane, mark});
    }
    for (int lane = 1; lane <= kLanes; ++lane)
        items.push_back({CourseItem::Kind::Boat, lane, 0});
    items.push_back({CourseItem::Kind::Signal, 0, 0});
    items.push_back({CourseItem::Kind::LeftFlag, 0, 0});
    items.push_back({CourseItem::Kind::RightFlag, 0, 0});
    return items;
}

} // namespace

// The callbacks capture this, so the object must stay at one address. m_state is declared before
// the timers and therefore outlives them during destruction.
Game::Game(TimerFactory& timers, UniformSource& random)
    : m_splashTimer(timers.Create("Timer1", kSplashMs, [this] { OnSplashTimer(); })),
      m_signalTimer(timers.Create("Timer1", kSignalFirstMs, [this] { OnSignalTimer(); })),
      m_countdownTimer(timers.Create("Timer2", kCountdownMs, [this] { OnCountdownTimer(); })),
      m_raceTimer(timers.Create("Timer3", kRaceTickMs, [this] { OnRaceTimer(); })),
      m_commentaryTimer(timers.Create("Timer4", kCommentaryLayoutMs, [this] { OnCommentaryTimer(); }))
{
    // Only the address is kept, so the source must outlive the game.
    m_state.Random = &random;
    // These are borrowed pointers; the unique_ptr members keep ownership.
    m_state.Timers = {m_splashTimer.get(), m_signalTimer.get(), m_countdownTimer.get(), m_raceTimer.get(),
                      m_commentaryTimer.get()};
    m_state.Screen.Main.Stacking = LaidOutStacking();
    for (int lane = 1; lane <= kLanes; ++lane) {
        BoatState& boat = m_state.Progress.Boats[lane];
        // Lane 1 starts at 2880 and lane 6 at 2880 + 240 * 5 = 4080.
        boat.Top = kStartTop + kLaneSpacing * (lane - 1);
        for (WakeMark& mark : boat.Wake)
            mark = {kParkedMark, kParkedMark};
    }
    PublishBoats();
}

void Game::PublishBoats()
{
    for (int lane = 1; lane <= kLanes; ++lane) {
        const BoatState& boat = m_state.Progress.Boats[lane];
        m_state.Screen.Main.Boats[lane] = {boat.Left, boat.Top, boat.Picture, boat.Wake};
    }
}

void Game::Start()
{
    if (m_state.Screen.Ended || m_state.Screen.Splash.Loaded)
        return;
    m_state.Screen.Splash = {true, true};
    m_splashTimer->SetEnabled(true);
}

bool Game::AnyPrompt() const
{
    const Prompts& p = m_state.Screen.Prompt;
    return p.NoCoins || p.QuitConfirm || p.GameOver;
}

bool Game::MainTakesInput() const
{
    const View& v = m_state.Screen;
    // A visible result dialog or prompt blocks the main window, but the About window does not: it
    // is left out of this test.
    return !v.Ended && v.Main.Visible && !v.Result.Visible && !AnyPrompt();
}

void Game::End()
{
    // The timer handlers test this flag as well, so a tick that still arrives after the timers are
    // disabled changes nothing.
    m_state.Screen.Ended = true;
    for (GameTimer* t : {m_splashTimer.get(), m_signalTimer.get(), m_countdownTimer.get(), m_raceTimer.get(),
                         m_commentaryTimer.get()})
        t->SetEnabled(false);
}

void Game::ClickBet(Bet bet)
{
    if (!MainTakesInput() || !m_state.Screen.Main.BetButtonsEnabled)
        return;
    PressBet(m_state, bet);
}

void Game::ClickAbout()
{
    if (!MainTakesInput() || !m_state.Screen.Main.AboutEnabled)
        return;
    m_state.Screen.About.Visible = true;
}

void Game::ClickQuit()
{
    if (!MainTakesInput() || !m_state.Screen.Main.QuitEnabled)
        return;
    m_state.Screen.Prompt.QuitConfirm = true;
}

void Game::CloseMainWindow()
{
    // The title bar's close box is not locked during a race as QUIT is.
    if (!MainTakesInput())
        return;
    m_state.Screen.Prompt.QuitConfirm = true;
}

void Game::AnswerQuit(bool yes)
{
    // An answer counts only while the question is open, so a repeated one is ignored.
    if (m_state.Screen.Ended || !m_state.Screen.Prompt.QuitConfirm)
        return;
    m_state.Screen.Prompt.QuitConfirm = false;
    if (yes)
        End();
}

void Game::DismissNoCoins()
{
    if (m_state.Screen.Ended)
        return;
    m_state.Screen.Prompt.NoCoins = false;
}

void Game::ClickAboutOk()
{
    if (!MainTakesInput() || !m_state.Screen.About.Visible)
        return;
    m_state.Screen.About.Visible = false;
}

void Game::CloseAbout()
{
    ClickAboutOk();
}

void Game::ClickResultOk()
{
    // MainTakesInput cannot serve here, because it is false whenever the result dialog is visible.
    const View& v = m_state.Screen;
    // A message box opened before the dialog stays on top and is answered first.
    if (v.Ended || !v.Result.Visible || AnyPrompt())
        return;
    ResultOk(m_state);
    PublishBoats();
}

void Game::CloseResult()
{
    ClickResultOk();
}

void Game::DismissGameOver()
{
    if (m_state.Screen.Ended || !m_state.Screen.Prompt.GameOver)
        return;
    m_state.Screen.Prompt.GameOver = false;
    End();
}

void Game::OnSplashTimer()
{
    if (m_state.Screen.Ended || !m_state.Screen.Splash.Loaded)
        return;
    // The main window is loaded, with race 1 prepared, before it becomes visible.
    LoadMainWindow(m_state);
    LoadResultDialog(m_state);
    m_state.Screen.About.Loaded = true;
    m_state.Screen.Main.Visible = true;
    // Disabling the timer and clearing Splash keep a further tick from loading everything again.
    m_splashTimer->SetEnabled(false);
    m_state.Screen.Splash = {};
    PublishBoats();
}

void Game::OnSignalTimer()
{
    if (!m_state.Screen.Ended)
        SignalTick(m_state);
}

void Game::OnCountdownTimer()
{
    if (!m_state.Screen.Ended)
        CountdownTick(m_state);
}

void Game::OnRaceTimer()
{
    if (m_state.Screen.Ended)
        return;
    // Publishing after the whole tick lets the view show the boats' steps together rather than
    // lane by lane.
    RaceTick(m_state);
    PublishBoats();
}

void Game::OnCommentaryTimer()
{
    if (!m_state.Screen.Ended)
        Ana(m_state);
}

} // namespace zelvaro
