/*
 * Plays a random stream of clicks, keys, closes and clock steps against a real Shell and checks
 * that game state, windows and a separately kept purse still agree. NextEvent picks from the
 * windows that exist at that moment, Play carries the event out, and Problem runs the checks,
 * during clock steps as well as after them. When a game ends, Play starts the next through NewGame
 * on the same clock and draws. Drain interrupts the stream at intervals to prove that betting can
 * be reached again. Checks return an empty string for no problem; the first other text stops the
 * test.
 */
#include "shell_fixture.h"

#include "shell/race_card_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zelvaro::testing {
namespace {

// Random real input on the shell's windows in virtual time: clicks, closes
// and keys on whatever exists at that moment, between clock steps that land
// in every phase of a race.

constexpr int kEventsPerSeed = 3000;
// Events between two drains: 3000 events at 120 apart make 25 drains per seed, and the events a
// drain plays come on top of the 3000.
constexpr int kDrainEvery = 120;
constexpr int kDrainSteps = 300; // a second of virtual time each at most
constexpr std::int64_t kStartingCoins = 10;

// The pairs numbered by first lane, then second, counted out here rather
// than taken from the rules.
int PairIndex(int first, int second)
{
    // Counts ordered pairs until the wanted one comes up: (1,2) is 0, (1,3) is 1, and (2,1) is
    // kLanes - 1, since lane 1 leads kLanes - 1 pairs. Equal or out-of-range lanes give -1, so
    // callers must check the lanes before using the result as an array index.
    int index = 0;
    for (int f = 1; f <= kLanes; ++f) {
        for (int s = 1; s <= kLanes; ++s) {
            if (f == s)
                continue;
            if (f == first && s == second)
                return index;
            ++index;
        }
    }
    return -1;
}

std::string QuartersText(std::int64_t quarters)
{
    // Indexed by the remainder, so 10 quarters give 10 / 4 = 2 and 10 % 4 = 2, which reads "2.5".
    // The count must not be negative: a negative remainder would index before the table.
    static const char* const kFractions[] = {"", ".25", ".5", ".75"};
    return std::to_string(quarters / 4) + kFractions[quarters % 4];
}

bool AnyPrompt(const View& v)
{
    return v.Prompt.NoCoins || v.Prompt.QuitConfirm || v.Prompt.GameOver;
}

std::string Name(const QWidget* widget)
{
    // The target is held by a QPointer, which turns null once the widget is deleted.
    if (widget == nullptr)
        return "<none>";
    std::string name = widget->window()->objectName().toStdString();
    if (widget != widget->window())
        name += "/" + widget->objectName().toStdString();
    // A button without an object name is told apart by its caption, so that a log line still shows
    // which answer was pressed.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && button->objectName().isEmpty())
        name += "'" + button->text().toStdString() + "'";
    return name;
}

// Whatever an input could change, as text, so a difference reads plainly.
std::string Describe(const Game& game)
{
    // Play takes this text before and after an input that must be refused and compares the two. A
    // field left out here can change without that comparison noticing.
    const View& v = game.Screen();
    const GameState& s = game.State();
    std::ostringstream out;
    out << "ended=" << v.Ended << " prompts=" << v.Prompt.NoCoins << v.Prompt.QuitConfirm << v.Prompt.GameOver
        << " about=" << v.About.Loaded << v.About.Visible << " result=" << v.Result.Loaded << v.Result.Visible
        << "#" << v.Result.Generation << " main=" << v.Main.Loaded << v.Main.Visible
        << " buttons=" << v.Main.BetButtonsEnabled << v.Main.QuitEnabled << v.Main.AboutEnabled
        << " coins=" << s.Purse.Coins << "/'" << v.Main.Coins << "' race=" << s.RaceNumber
        << " countdown=" << s.Progress.Countdown << " signal=" << s.Progress.SignalFrame
        << " finish=" << s.Progress.First << s.Progress.Second << " grid=" << v.Main.Grid.CurrentRow << ","
        << v.Main.Grid.CurrentColumn << " tallies=";
    for (int lane = 1; lane <= kLanes; ++lane)
        out << s.Tallies.Win[lane] << ",";
    for (int pair = 0; pair < kExactaPairs; ++pair)
        out << s.Tallies.Exacta[pair] << ",";
    // The splash timer stands for the whole set: when it is there the other four are read without
    // a test of their own, so the timers have to be set together.
    if (s.Timers.Splash != nullptr) {
        out << " timers=" << s.Timers.Splash->Enabled() << s.Timers.Signal->Enabled()
            << s.Timers.Countdown->Enabled() << s.Timers.Race->Enabled() << s.Timers.Commentary->Enabled();
    }
    return out.str();
}

// Windows the shell let go are deleted once control returns to the event loop.
void FlushDeletes()
{
    // The test runs no event loop of its own, so the posted deletions are delivered by hand; a
    // null receiver means those of every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Qt warns of every press a disabled button turns away, which are meant here,
// and the offscreen platform of every message box it cannot size by hints.
QtMessageHandler g_otherHandler = nullptr;

void DropRefusedPresses(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Matched by wording, so other warnings still come through.
    if (message.contains(QStringLiteral("not accepted by receiving widget")) ||
        message.contains(QStringLiteral("does not support propagateSizeHints")))
        return;
    if (g_otherHandler != nullptr)
        g_otherHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// One input, with the verdict on whether it must be refused already fixed when it is built. It has
// to be played before anything else changes the windows, or Refused and UnderModal describe a
// state that is gone.
struct Event {
    // Text uses these values as indexes into its table of names, so the order here and there must
    // stay the same.
    enum class Kind { Click, ForcedClick, Close, Escape, Return, GridClick, Advance };
    Kind What = Kind::Advance;
    QPointer<QWidget> Target;
    std::int64_t Ms = 0;
    // Input that must leave the game as it was: a hidden or disabled target,
    // one under an application-modal window, or the race card, which only
    // the game moves.
    bool Refused = false;
    // Kept apart from Refused only to count clicks that reach a button in spite of the modal
    // window.
    bool UnderModal = false;
};

// The parameter is the seed of both the game's draws and the test's own choices, so a failing seed
// can be run again. The counters show in the test report how much of the game a run covered.
class RandomEvents : public ::testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override
    {
        g_otherHandler = qInstallMessageHandler(&DropRefusedPresses);
        // Windows an earlier test let go must not count against this one.
        FlushDeletes();
        // Counted before the first shell exists, so NewGame can put any later surplus down to a
        // shell that left a window behind.
        m_windowsBefore = QApplication::topLevelWidgets().size();
        NewGame();
    }

    void TearDown() override
    {
        // The windows go while the message filter is still installed, so warnings raised during
        // their destruction pass through it too; only then is the earlier handler put back.
        m_shell.reset();
        FlushDeletes();
        qInstallMessageHandler(g_otherHandler);
        RecordProperty("games", m_games);
        RecordProperty("quits", m_quits);
        RecordProperty("game_overs", m_gameOvers);
        RecordProperty("settlements", m_settlements);
        RecordProperty("paying_settlements", m_paid);
        RecordProperty("refused_inputs", m_refused);
        RecordProperty("blocked_clicks_delivered", m_blockedDelivered);
    }

    const View& screen() const { return m_shell->game().Screen(); }
    const GameState& state() const { return m_shell->game().State(); }

    // Both ends are included and low must not exceed high. The engine's sequence is fixed by the
    // C++ standard but the distribution's is not, so a seed may play out differently with another
    // standard library.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

    static bool Blocked(const QWidget* widget)
    {
        // A widget inside the modal window itself is not blocked, nor is any widget while no modal
        // window is up.
        const QWidget* modal = QApplication::activeModalWidget();
        return modal != nullptr && widget->window() != modal;
    }

    std::vector<QWidget*> Windows() const
    {
        // Existing windows are listed even when hidden, so that events also hit targets that must
        // refuse them.
        std::vector<QWidget*> windows;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 m_shell->splash(), m_shell->mainWindow(), m_shell->resultDialog(), m_shell->aboutBox(),
                 m_shell->noCoinsBox(), m_shell->quitBox(), m_shell->gameOverBox()}) {
            if (w != nullptr)
                windows.push_back(w);
        }
        return windows;
    }

    // Every button of the window, the hidden START of the main window included.
    static std::vector<QAbstractButton*> Buttons(QWidget* window)
    {
        // The buttons of a message box come from the box itself, because they do not follow the
        // "Command" naming that picks out the buttons of the other windows below.
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            return {buttons.begin(), buttons.end()};
        }
        std::vector<QAbstractButton*> buttons;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->objectName().startsWith(QStringLiteral("Command")))
                buttons.push_back(button);
        }
        return buttons;
    }

    static bool Refused(const QWidget* target, bool needsEnabled)
    {
        // Only clicks ask for an enabled target; for keys and closes, being visible and unblocked
        // is enough.
        return !target->isVisible() || (needsEnabled && !target->isEnabled()) || Blocked(target);
    }

    Event Advance(std::int64_t ms) const
    {
        // The kind stays at its default, Advance, and with no target Refused stays false, so a
        // clock step is never held to the no-change rule.
        Event e;
        e.Ms = ms;
        return e;
    }

    Event On(Event::Kind what, QWidget* target) const
    {
        Event e;
        e.What = what;
        e.Target = target;
        // A forced click is judged like a real one: what makes it special is how Play delivers it,
        // not when it must be refused.
        const bool needsEnabled = what == Event::Kind::Click || what == Event::Kind::ForcedClick;
        e.Refused = what == Event::Kind::GridClick || Refused(target, needsEnabled);
        e.UnderModal = Blocked(target);
        return e;
    }

    // Most quit questions are answered No, so that games run to several races.
    Event NextEvent()
    {
        const Event e = AnyEvent();
        QMessageBox* quit = m_shell->quitBox();
        // Return pressed on the quit box counts as Yes here, as does a click on its Yes button.
        // The null test on Target keeps a clock step from matching.
        const bool yes = quit != nullptr && e.Target != nullptr &&
                         ((e.What == Event::Kind::Click && e.Target == quit->button(QMessageBox::Yes)) ||
                          (e.What == Event::Kind::Return && e.Target == quit));
        // The draw gives 0 to 4 and only 0 lets the Yes stand, so one such answer in five ends the
        // game. The draw is made only when a Yes is at hand.
        if (yes && Uniform(0, 4) != 0)
            return On(Event::Kind::Click, quit->button(QMessageBox::No));
        return e;
    }

    Event AnyEvent()
    {
        // Of 100 rolls, 40 step the clock, 40 click a button, 7 close a window, 5 press Escape, 2
        // press Return, 2 click the grid and 4 force a refused click. A roll whose targets do not
        // exist falls through to the later branches: a roll of 85 with nothing closable tries
        // Escape next, and at the very end a short clock step is left.
        const int roll = Uniform(0, 99);
        if (roll < 40) {
            // Of 20 values, 9 give a step of at most 300 ms, 8 one of at most 3 s and 3 one of 3
            // to 10 s. Short steps stop inside a phase, long ones cross several.
            const int span = Uniform(0, 19);
            return Advance(span < 9 ? Uniform(0, 300) : span < 17 ? Uniform(0, 3000) : Uniform(3000, 10000));
        }
        std::vector<QWidget*> windows = Windows();
        std::vector<QWidget*> dialogs;
        std::vector<QWidget*> closable;
        std::vector<QWidget*> withButtons;
        for (QWidget* w : windows) {
            // The splash window gets neither closes nor keys, and the main window gets closes but
            // no Escape or Return.
            if (w != m_shell->splash())
                closable.push_back(w);
            if (w != m_shell->splash() && w != m_shell->mainWindow())
                dialogs.push_back(w);
            if (!Buttons(w).empty())
                withButtons.push_back(w);
        }
        // Must not be given an empty list, since the upper bound would then be -1; each caller
        // tests for that first.
        const auto pick = [this](const auto& from) { return from[Uniform(0, int(from.size()) - 1)]; };
        if (roll < 80 && !withButtons.empty()) {
            QWidget* window = pick(withButtons);
            // Bets mostly, win bets as often as exacta bets, so that races pay on both.
            if (MainWindow* main = m_shell->mainWindow(); window == main) {
                // 0 to 4 choose a win bet and 5 to 8 an exacta bet, five and four in ten; 9 falls
                // through to any button of the window, which brings in QUIT, ABOUT and the hidden
                // START.
                const int which = Uniform(0, 9);
                if (which < 5)
                    return On(Event::Kind::Click, main->betButton(Uniform(2, 7)));
                if (which < 9)
                    return On(Event::Kind::Click, main->betButton(Uniform(8, 37)));
            }
            return On(Event::Kind::Click, pick(Buttons(window)));
        }
        if (roll < 87 && !closable.empty())
            return On(Event::Kind::Close, pick(closable));
        if (roll < 92 && !dialogs.empty())
            return On(Event::Kind::Escape, pick(dialogs));
        if (roll < 94 && !dialogs.empty())
            return On(Event::Kind::Return, pick(dialogs));
        // The click goes to the viewport because that child widget of the table is the one that
        // receives mouse input over the cells.
        if (roll < 96 && m_shell->mainWindow() != nullptr)
            return On(Event::Kind::GridClick, m_shell->mainWindow()->grid()->viewport());
        // A click the toolkit should have turned away, let through as if it had not.
        std::vector<QAbstractButton*> refused;
        // Collects every button that is hidden, disabled or under a modal window right now, so a
        // forced click always carries the no-change rule.
        for (QWidget* w : windows) {
            for (QAbstractButton* b : Buttons(w)) {
                if (Refused(b, true))
                    refused.push_back(b);
            }
        }
        if (!refused.empty())
            return On(Event::Kind::ForcedClick, pick(refused));
        return Advance(Uniform(0, 1000));
    }

    std::string Text(const Event& e) const
    {
        // Same order as Event::Kind, whose value is the index.
        static const char* const kKinds[] = {"click",  "forced click", "close",  "Escape",
                                             "Return", "grid click",   "advance"};
        std::ostringstream out;
        out << "t=" << m_clock.Now() << " " << kKinds[static_cast<int>(e.What)];
        if (e.What == Event::Kind::Advance)
            out << " " << e.Ms << " ms";
        else
            out << " " << Name(e.Target) << (e.Refused ? " (refused)" : "");
        return out.str();
    }

    // Runs one event and checks everything after it, and after every timer
    // tick inside it.
    bool Play(const Event& e)
    {
        // Logged before it is played, so the event that fails is the last line of the report; only
        // the latest 40 are kept.
        m_log.push_back(Text(e));
        if (m_log.size() > 40)
            m_log.pop_front();
        const std::string before = Describe(m_shell->game());
        // Read before the event, since the answer that ends the game also takes the prompt away.
        // It tells a game over from a quit further down.
        const bool promptedGameOver = screen().Prompt.GameOver;
        bool delivered = false;
        QMetaObject::Connection watch;
        // Listens for the button's own signal to learn whether a click arrived, whatever the game
        // then made of it.
        if (auto* button = qobject_cast<QAbstractButton*>(e.Target.data()))
            watch = QObject::connect(button, &QAbstractButton::clicked, [&delivered] { delivered = true; });

        std::string problem;
        switch (e.What) {
        case Event::Kind::Click:
            QTest::mouseClick(e.Target, Qt::LeftButton);
            break;
        case Event::Kind::ForcedClick:
            // Emitting the signal runs the connected slots directly, past Qt's tests for hidden,
            // disabled and blocked widgets, so the game has to ignore the click by itself. The
            // cast holds because AnyEvent builds this kind from buttons only.
            emit static_cast<QAbstractButton*>(e.Target.data())->clicked(false);
            break;
        case Event::Kind::Close:
            e.Target->close();
            break;
        case Event::Kind::Escape:
            QTest::keyClick(e.Target, Qt::Key_Escape);
            break;
        case Event::Kind::Return:
            QTest::keyClick(e.Target, Qt::Key_Return);
            break;
        case Event::Kind::GridClick: {
            // Keeps the point at least one pixel inside the edges: a width of 200 allows x from 1
            // to 198.
            const QSize size = e.Target->size();
            QTest::mouseClick(e.Target, Qt::LeftButton, {},
                              QPoint(Uniform(1, size.width() - 2), Uniform(1, size.height() - 2)));
            break;
        }
        case Event::Kind::Advance:
            // The light check runs as the stop condition, so the clock halts at the first problem
            // and the report describes the state at that moment, not the one at the end of the
            // step.
            m_clock.AdvanceUntil(
                [&] {
                    problem = Problem(false);
                    return !problem.empty();
                },
                e.Ms);
            break;
        }
        // The lambda refers to a local variable, so the connection must not outlive this call.
        if (watch)
            QObject::disconnect(watch);
        // Must come before the full check, which walks the application's top-level windows and
        // should not meet those already let go.
        FlushDeletes();
        // A problem found inside the clock step is kept and not overwritten by a later one.
        if (problem.empty())
            problem = Problem();
        if (problem.empty() && e.Refused) {
            ++m_refused;
            // A click sent straight to a widget may get through although a modal window covers it.
            // That is only counted; the comparison below still demands that the game did not
            // change.
            if (delivered && e.What == Event::Kind::Click && e.UnderModal)
                ++m_blockedDelivered;
            const std::string after = Describe(m_shell->game());
            if (after != before)
                problem = "input that its window could not take changed the game\n before: " + before +
                          "\n after:  " + after;
        }
        // Reached only once the ended game has passed its own checks. The same call then starts
        // the next game, so after a successful Play there is again a running shell.
        if (problem.empty() && m_shell->ended()) {
            ++(promptedGameOver ? m_gameOvers : m_quits);
            problem = NewGame();
        }
        if (!problem.empty()) {
            m_failure = problem;
            return false;
        }
        return true;
    }

    std::string Failure() const
    {
        std::ostringstream out;
        // The shell can be null here: NewGame returns without one when a window of the last game
        // is still alive.
        out << m_failure << "\nseed " << GetParam() << ", game " << m_games << ", now "
            << (m_shell ? Describe(m_shell->game()) : "") << "\nlast events:";
        for (const std::string& line : m_log)
            out << "\n  " << line;
        return out.str();
    }

    std::string NewGame()
    {
        if (m_shell) {
            // Counts finished games, so it is still 0 during the first; Drain watches it to see
            // that a game has ended.
            ++m_games;
            m_shell.reset();
            FlushDeletes();
            // The cached labels died with the window. A new main window could be allocated at the
            // same address, and comparing addresses alone would then keep the dangling pointers.
            m_mainLabels = {};
            if (QApplication::topLevelWidgets().size() > m_windowsBefore)
                return "a window outlived its shell";
        }
        // Clock and draws are shared by all games of a seed: time runs on and the draws continue,
        // so each game differs from the one before.
        m_shell = std::make_unique<Shell>(TestPictures(), m_clock, m_draws);
        // Cleared before the shell starts, so the purse count begins afresh when the new main
        // window loads.
        m_purse = {};
        m_shell->start();
        return Problem();
    }

    bool BettingOpen() const
    {
        // Asks both the rules and the real widgets, so a window that says open while the game says
        // closed, or the reverse, does not count. Button 2 stands for all bet buttons, whose
        // states MainProblem compares one by one.
        const View& v = screen();
        const MainWindow* main = m_shell->mainWindow();
        return main != nullptr && main->isVisible() && v.Main.BetButtonsEnabled &&
               state().Timers.Countdown->Enabled() && !v.Result.Visible && !AnyPrompt(v) &&
               QApplication::activeModalWidget() == nullptr && main->betButton(2)->isEnabled();
    }

    // As a player who only wants the next race would: answer whatever modal
    // window is on top with No or OK, else wait.
    bool Drain()
    {
        for (int step = 0; step < kDrainSteps; ++step) {
            if (BettingOpen())
                return true;
            QWidget* modal = QApplication::activeModalWidget();
            // With no window to answer, the step is one second of waiting, so 300 steps cover at
            // most 300 seconds of virtual time.
            Event e = Advance(1000);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // The box returns null for a button it does not have, so a box with a No is
                // declined and any other is confirmed with OK.
                QAbstractButton* answer = box->button(QMessageBox::No);
                e = On(Event::Kind::Click, answer ? answer : box->button(QMessageBox::Ok));
            } else if (modal != nullptr && modal == m_shell->resultDialog()) {
                e = On(Event::Kind::Click, modal->findChild<QPushButton*>(QStringLiteral("Command1")));
            }
            // Play may replace the game while it runs; a changed count means the old one came to
            // its end, which is as good as reaching the next race.
            const int games = m_games;
            if (!Play(e))
                return false;
            if (m_games != games)
                return true; // the game ended; a new one has started
        }
        m_failure = "stuck: the drain reached neither the next countdown nor the end";
        return false;
    }

    // Between two timer ticks only the texts that ticks write are compared:
    // the rest waits for the end of the event.
    std::string Problem(bool everything = true)
    {
        // The purse comes first because it keeps a running count and must see every change,
        // whatever the other checks find. The first problem ends the round.
        std::string problem = PurseProblem();
        if (problem.empty())
            problem = TimerProblem();
        if (problem.empty())
            problem = WindowProblem(everything);
        return problem;
    }

    // The purse by the test's own count: 10, less every stake it saw the
    // tallies take, plus each settlement's two payouts, each cut on its own.
    std::string PurseProblem()
    {
        const GameState& s = state();
        const View& v = s.Screen;
        PurseWatch& p = m_purse;
        // Until the main window loads there is nothing to count, and the watch starts at the first
        // check that finds it loaded.
        if (!v.Main.Loaded)
            return s.Purse.Coins == 0 ? "" : "coins before the main window loaded";
        if (!p.Started) {
            p.Started = true;
            p.Expected = kStartingCoins;
            p.Shown = kStartingCoins;
            p.Race = s.RaceNumber;
            if (s.RaceNumber != 1)
                return "the first race is numbered " + std::to_string(s.RaceNumber);
        }
        // A new race starts its tallies from zero, so the remembered ones are cleared as well. The
        // payouts of the last race enter the shown count only here. A jump of more than one race,
        // or a race never seen settled, is an error, which is why this check has to run at every
        // tick.
        if (s.RaceNumber != p.Race) {
            if (s.RaceNumber != p.Race + 1)
                return "race " + std::to_string(p.Race) + " was followed by " + std::to_string(s.RaceNumber);
            if (!p.Settled)
                return "a race was prepared before the last one was settled";
            p.Race = s.RaceNumber;
            p.Tallies = {};
            p.Settled = false;
            p.Shown = p.Expected;
        }
        // Takes the rise of a tally since the last check as coins staked: from 2 to 5, with 10
        // expected, leaves 7 expected and 7 shown. Within a race a tally may not fall.
        const auto stake = [&](std::int64_t now, std::int64_t& seen) {
            if (now < seen)
                return false;
            p.Expected -= now - seen;
            if (now != seen)
                p.Shown = p.Expected;
            seen = now;
            return true;
        };
        for (int lane = 1; lane <= kLanes; ++lane) {
            if (!stake(s.Tallies.Win[lane], p.Tallies.Win[lane]))
                return "the win tally of lane " + std::to_string(lane) + " fell";
        }
        for (int pair = 0; pair < kExactaPairs; ++pair) {
            if (!stake(s.Tallies.Exacta[pair], p.Tallies.Exacta[pair]))
                return "the exacta tally of pair " + std::to_string(pair) + " fell";
        }
        // The result stays visible over many checks, so the flag makes sure each race is paid into
        // the count once.
        if (v.Result.Visible && !p.Settled) {
            p.Settled = true;
            ++m_settlements;
            const int first = s.Progress.First;
            const int second = s.Progress.Second;
            // Must precede PairIndex and the card lookups, which use the finishers as array
            // indexes.
            if (first < 1 || first > kLanes || second < 1 || second > kLanes || first == second)
                return "settled with finishers " + std::to_string(first) + " and " + std::to_string(second);
            const int pair = PairIndex(first, second);
            const std::int64_t winOdds = s.Card.Lanes[first].WinOdds.Quarters;
            const std::int64_t exactaOdds = s.Card.Exacta[pair].Quarters;
            const std::int64_t before = p.Expected;
            // Odds are in quarters and each payout is cut to whole coins by itself: 3 coins at 10
            // quarters give 30 / 4 = 7, 1 coin at 7 quarters gives 7 / 4 = 1, together 8. Adding
            // first would give 37 / 4 = 9. Shown is left alone, so the label lags behind the purse
            // until the next race.
            p.Expected += s.Tallies.Win[first] * winOdds / 4;
            p.Expected += s.Tallies.Exacta[pair] * exactaOdds / 4;
            // Counts only settlements that paid at least one whole coin.
            if (p.Expected != before)
                ++m_paid;
            if (v.Result.WinOdds != QuartersText(winOdds) || v.Result.ExactaOdds != QuartersText(exactaOdds))
                return "the result shows odds " + v.Result.WinOdds + " and " + v.Result.ExactaOdds +
                       ", the card has " + QuartersText(winOdds) + " and " + QuartersText(exactaOdds);
        }
        if (s.Purse.Coins < 0)
            return "negative purse";
        if (s.Purse.Coins != p.Expected)
            return "purse " + std::to_string(s.Purse.Coins) + ", expected " + std::to_string(p.Expected);
        // Compared with Shown, not with the purse: after stakes of 4 from 10 and a payout of 8 the
        // purse holds 14 while the label still reads 6.
        if (v.Main.Coins != std::to_string(p.Shown))
            return "the coin count reads '" + v.Main.Coins + "', expected " + std::to_string(p.Shown);
        return "";
    }

    std::string TimerProblem() const
    {
        const View& v = screen();
        // The clock answers -1 when no timer is waiting.
        const std::int64_t next = m_clock.NextDue();
        if (v.Ended)
            return next == -1 ? "" : "a timer runs after the end";
        if (v.Main.Loaded && state().Timers.Countdown->Enabled() != v.Main.BetButtonsEnabled)
            return "betting open and the countdown disagree";
        if (v.Result.Visible && next != -1)
            return "a timer runs while the result waits for its OK";
        // With no timer, only an answer can move the game on, so either the result or a prompt has
        // to be up. The About box does not count as such: while it alone is open, some timer must
        // still run.
        if (next == -1 && !v.Result.Visible && !AnyPrompt(v))
            return "no timer runs and nothing waits for an answer";
        return "";
    }

    std::string MainProblem(const MainWindow& main, const MainWindowView& v, bool everything)
    {
        // Looks the labels up by name once per window, since these checks run at every tick.
        // Numbers follow the lane or pair: lane 1 is Label4, pair 0 is Label11 for its tally and
        // Label43 for its odds.
        if (m_mainLabels.Window != &main) {
            m_mainLabels.Window = &main;
            for (int lane = 1; lane <= kLanes; ++lane)
                m_mainLabels.Win[lane] = main.findChild<QLabel*>(QStringLiteral("Label%1").arg(3 + lane));
            for (int pair = 0; pair < kExactaPairs; ++pair) {
                m_mainLabels.Exacta[pair] = main.findChild<QLabel*>(QStringLiteral("Label%1").arg(11 + pair));
                m_mainLabels.Odds[pair] = main.findChild<QLabel*>(QStringLiteral("Label%1").arg(43 + pair));
            }
        }
        if (main.isVisible() != v.Visible)
            return "main window visibility";
        if (main.coins()->text().toStdString() != v.Coins)
            return "Label41 reads " + main.coins()->text().toStdString() + ", the rules " + v.Coins;
        if (main.status()->text().toStdString() != v.Status)
            return "Label1 reads " + main.status()->text().toStdString();
        // Commands 2 to 7 are the win bets and 8 to 37 the exacta bets; all of them open and close
        // together.
        for (int command = 2; command <= 37; ++command) {
            if (main.betButton(command)->isEnabled() != v.BetButtonsEnabled)
                return "Command" + std::to_string(command) + " enabled state";
        }
        if (main.quitButton()->isEnabled() != v.QuitEnabled ||
            main.aboutButton()->isEnabled() != v.AboutEnabled)
            return "QUIT or ABOUT enabled state";
        const RaceCardGrid& grid = *main.grid();
        if (grid.currentRow() != v.Grid.CurrentRow || grid.currentColumn() != v.Grid.CurrentColumn)
            return "the grid's current cell";
        // Everything above is also compared between ticks; the tallies, odds and grid cells below
        // wait for the end of the event.
        if (!everything)
            return "";
        for (int lane = 1; lane <= kLanes; ++lane) {
            if (m_mainLabels.Win[lane]->text().toStdString() != v.WinTally[lane])
                return "win tally label of lane " + std::to_string(lane);
        }
        for (int pair = 0; pair < kExactaPairs; ++pair) {
            if (m_mainLabels.Exacta[pair]->text().toStdString() != v.ExactaTally[pair])
                return "exacta tally label " + std::to_string(pair);
            if (m_mainLabels.Odds[pair]->text().toStdString() != v.ExactaOdds[pair])
                return "exacta odds label " + std::to_string(pair);
        }
        for (int row = 0; row < kGridRows; ++row) {
            for (int column = 0; column < kGridColumns; ++column) {
                if (grid.item(row, column)->text().toStdString() != v.Grid.Cells[row][column])
                    return "grid cell " + std::to_string(row) + "," + std::to_string(column);
            }
        }
        return "";
    }

    static std::string ResultProblem(const ResultDialog& dialog, const ResultView& v, bool everything)
    {
        if (dialog.isVisible() != v.Visible)
            return "result dialog visibility";
        // Blocked and Drain both find the dialog through the active modal window, so the test
        // leans on this modality as much as the game does.
        if (v.Visible && dialog.windowModality() != Qt::ApplicationModal)
            return "the result dialog is not application-modal";
        if (!everything)
            return "";
        // Holds pointers to the view's texts, so no string is copied; the view must outlive the
        // loop below.
        const std::pair<const char*, const std::string*> captions[] = {
            {"Label1", &v.Heading},     {"Label2", &v.Winner},     {"Label3", &v.WinLane},
            {"Label6", &v.FirstLane},   {"Label7", &v.SecondLane}, {"Label9", &v.WinOdds},
            {"Label10", &v.ExactaOdds},
        };
        for (const auto& [label, text] : captions) {
            if (dialog.findChild<QLabel*>(QString::fromLatin1(label))->text().toStdString() != *text)
                return std::string("result dialog ") + label;
        }
        return "";
    }

    std::string WindowProblem(bool everything)
    {
        const View& v = screen();
        const Shell& shell = *m_shell;
        if (shell.ended() != v.Ended)
            return "the shell and the rules disagree on the end";
        if (v.Ended) {
            // Looks at all top-level windows of the application, not just those the shell still
            // hands out.
            for (const QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible())
                    return Name(w) + " is still visible after the end";
            }
            return "";
        }
        std::vector<const QWidget*> visible;
        // Requires the window to exist exactly when the rules call it loaded, and notes it in the
        // visible list when it should be on screen. A null window is never added.
        const auto exists = [&](const QWidget* w, bool loaded, bool shown, const char* what) -> std::string {
            if ((w != nullptr) != loaded)
                return std::string(what) + (loaded ? " is missing" : " exists unloaded");
            if (w != nullptr && shown)
                visible.push_back(w);
            return "";
        };
        // The list is built completely before the loop starts, so all seven calls have filled the
        // visible list by the time the next loop reads it. A message box has no hidden state: if
        // it exists, it must be visible.
        for (const std::string& problem :
             {exists(shell.splash(), v.Splash.Loaded, v.Splash.Visible, "the splash window"),
              exists(shell.mainWindow(), v.Main.Loaded, v.Main.Visible, "the main window"),
              exists(shell.resultDialog(), v.Result.Loaded, v.Result.Visible, "the result dialog"),
              exists(shell.aboutBox(), v.About.Loaded, v.About.Visible, "the About box"),
              exists(shell.noCoinsBox(), v.Prompt.NoCoins, true, "the no-coins box"),
              exists(shell.quitBox(), v.Prompt.QuitConfirm, true, "the quit box"),
              exists(shell.gameOverBox(), v.Prompt.GameOver, true, "the game-over box")}) {
            if (!problem.empty())
                return problem;
        }
        // Goes over every top-level window, so a stray one that no accessor returns is found too.
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            const bool wanted = std::find(visible.begin(), visible.end(), w) != visible.end();
            if (w->isVisible() != wanted)
                return Name(w) + (wanted ? " is hidden" : " is visible");
        }
        if (shell.splash() != nullptr && shell.splash()->isVisible() != v.Splash.Visible)
            return "splash visibility";
        if (shell.mainWindow() != nullptr) {
            if (std::string problem = MainProblem(*shell.mainWindow(), v.Main, everything); !problem.empty())
                return problem;
        }
        if (shell.resultDialog() != nullptr) {
            if (std::string problem = ResultProblem(*shell.resultDialog(), v.Result, everything);
                !problem.empty())
                return problem;
        }
        // Compared on every tick as well, since the countdown keeps writing this line while the
        // box is open.
        if (const AboutBox* about = shell.aboutBox()) {
            if (about->findChild<QLabel*>(QStringLiteral("Label9"))->text().toStdString() !=
                v.About.CountdownLine)
                return "the About box's countdown line";
        }
        return "";
    }

    // The test's own account of the purse, advanced by PurseProblem and cleared for each game.
    // Expected follows the coins at once, and Tallies holds what was last seen, so that only the
    // difference is taken as a new stake.
    struct PurseWatch {
        bool Started = false;
        std::int64_t Expected = 0;
        std::int64_t Shown = 0; // what Label41 should read: no payout before the next race
        std::int64_t Race = 0;
        bool Settled = false;
        BetTallies Tallies;
    };

    // Labels of one main window, valid only while Window is that very window. Win is indexed by
    // lane from 1, the other two by pair from 0.
    struct MainLabels {
        const MainWindow* Window = nullptr;
        PerLane<QLabel*> Win{};
        std::array<QLabel*, kExactaPairs> Exacta{};
        std::array<QLabel*, kExactaPairs> Odds{};
    };

    // Comes first so that the application is there before any member that could need it.
    QApplication& m_app = QtApp();
    VirtualClock m_clock;
    ScriptedDraws m_draws{GetParam()};
    // A generator apart from the game's draws, though with the same seed, so the test's choices do
    // not use up numbers meant for the races.
    std::mt19937 m_rng{GetParam()};
    // Declared after the clock and the draws it is given, so it is destroyed before them.
    std::unique_ptr<Shell> m_shell;
    qsizetype m_windowsBefore = 0;

    PurseWatch m_purse;
    MainLabels m_mainLabels;
    std::deque<std::string> m_log;
    std::string m_failure;

    int m_games = 0;
    int m_quits = 0;
    int m_gameOvers = 0;
    int m_settlements = 0;
    int m_paid = 0;
    int m_refused = 0;
    int m_blockedDelivered = 0;
};

TEST_P(RandomEvents, GameNeitherCrashesNorSticksAndPurseAndWindowsFollowTheRules)
{
    // Checks the state left by SetUp before the first event, so a faulty start is not blamed on an
    // input.
    ASSERT_TRUE(Problem().empty()) << Failure();
    for (int n = 1; n <= kEventsPerSeed; ++n) {
        ASSERT_TRUE(Play(NextEvent())) << Failure();
        // Random input alone could keep a game from moving on, or hide that it is stuck, so a
        // plain player takes over at intervals.
        if (n % kDrainEvery == 0) {
            ASSERT_TRUE(Drain()) << Failure();
        }
    }
    // The stream went where it was meant to.
    EXPECT_GT(m_settlements, 0);
    // Guards against a run that passes because it reached nothing: at least one game has to end,
    // by either way.
    EXPECT_GT(m_quits + m_gameOvers, 0);
    EXPECT_GT(m_refused, 0);
}

// Each seed runs as a test of its own with a new fixture, so its clock, draws and counters start
// over.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEvents, ::testing::Values(11u, 2024u, 90210u));

} // namespace
} // namespace zelvaro::testing
