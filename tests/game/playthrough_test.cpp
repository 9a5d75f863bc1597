/*
 * Plays the whole game on virtual time with a seeded random player and holds every outcome against
 * a second, independent account of the rules. The player sends clicks and advances the clock. The
 * timer wrapper calls it back around each tick, so its own stage, purse and tallies move in step
 * with the game's state. After each event the two accounts are compared, and the first difference
 * is kept as text and ends the run. The order matters: the model is reset before the game starts,
 * and each click or tick updates the model before the comparison.
 */
#include "common/draw_number.h"
#include "common/layout.h"
#include "game/game.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zelvaro::testing {
namespace {

// Virtual-time timers that let the player look at the game before and after
// every tick it handles.
class WatchedTimers final : public TimerFactory {
public:
    using Watcher = std::function<void(const GameTimer* timer, bool handled)>;

    explicit WatchedTimers(VirtualClock& clock) : m_clock(clock) {}

    void Watch(Watcher watcher) { m_watcher = std::move(watcher); }

    std::unique_ptr<GameTimer> Create(std::string_view name, int interval,
                                      std::function<void()> onTick) override
    {
        // The timer's address is unknown until Create returns, so the callback captures the slot
        // that push_back is about to fill and looks the pointer up when it ticks. A tick before
        // the push_back would read past the end.
        const std::size_t index = m_created.size();
        auto timer = m_clock.Create(name, interval, [this, index, tick = std::move(onTick)] {
            m_watcher(m_created[index], false);
            tick();
            m_watcher(m_created[index], true);
        });
        m_created.push_back(timer.get());
        return timer;
    }

private:
    VirtualClock& m_clock;
    // Does nothing by default, because calling an empty std::function throws, and a tick may come
    // before Watch is called.
    Watcher m_watcher = [](const GameTimer*, bool) {};
    // Non-owning: the timers belong to whoever called Create. Entries are never removed, which
    // keeps the captured indexes valid.
    std::vector<const GameTimer*> m_created;
};

// One run of the program, from its start to its end. The real random source,
// reseeded from the virtual clock (which stands still through a preparation).
struct Run {
    // The lambda keeps this Run's address and reads the clock at each call, so a Run must stay
    // where it was built. Player therefore holds it through a unique_ptr.
    explicit Run(std::uint64_t seed)
        : random([this, seed] { return seed + static_cast<std::uint64_t>(clock.Now()); })
    {
    }
    // Member order matters: timers refers to clock, and game is built from timers and random.
    // Destruction runs in reverse, so the game goes before what it was given.
    VirtualClock clock;
    WatchedTimers timers{clock};
    ClockSeededSource random;
    Game game{timers, random};
};

// The player's own phases. Betting ends on the last countdown tick, Closed on the first signal
// tick, Racing when a second finisher is recorded, and Result when the next race is prepared or
// GAMEOVER is dismissed.
enum class Stage { Splash, Betting, Closed, Racing, Result, Over };

enum class Act { Bet, About, AboutOk, CloseAbout, Quit, CloseMain, AnswerNo, DismissNoCoins };

struct Planned {
    std::int64_t At = 0;
    Act What = Act::Bet;
    Bet Target;
};

constexpr int kCountdownTicks = 24;
constexpr int kSignalTicks = 7;
constexpr int kShortestRace = 257;
constexpr int kLongestRace = 395;
constexpr std::int64_t kStartCoins = 10;
// Odds are held as whole quarters to keep the arithmetic in integers: odds of 2015 are 8060
// quarters.
constexpr std::int64_t kSpecialQuarters = 2015 * 4;
constexpr double kFinishLine = kCourseWidth - kFinishMargin;

// The pair numbering as the bet buttons list it: first lane, then second.
std::array<std::array<int, kLanes + 1>, kLanes + 1> PairNumbers()
{
    // Row 0, column 0 and the diagonal stay 0, which is also the number of the pair 1-2, so a
    // caller must rule out equal lanes first. Lanes 1-2 give 0, 1-3 give 1, and 2-1 gives kLanes -
    // 1.
    std::array<std::array<int, kLanes + 1>, kLanes + 1> numbers{};
    int next = 0;
    for (int first = 1; first <= kLanes; ++first) {
        for (int second = 1; second <= kLanes; ++second) {
            if (second != first)
                numbers[first][second] = next++;
        }
    }
    return numbers;
}

// Totals over all games of one Player; NewGame adds to them and never resets them.
struct PlayStats {
    int Games = 0;
    int GameOvers = 0;
    int Races = 0;
    int AcceptedBets = 0;
    int RefusedNoCoins = 0;
    int RefusedClosed = 0;
    int QuitPrompts = 0;
    int AboutShown = 0;
    int PaidRaces = 0;
    int SpecialCards = 0;
    std::int64_t MostCoins = 0;
};

// A seeded random player that keeps its own account of what the game must
// show: its stakes, its purse (paid by its own reading of the card), which
// buttons take a click, which prompts are up, and where the race stands.
class Player {
public:
    // One generator decides both the player's choices and the seed of each Run, so adding or
    // removing a single draw changes everything that follows it.
    explicit Player(std::uint32_t seed) : m_rng(seed) {}

    // Ends at the first failure or as soon as the wanted number of races is settled, which leaves
    // the last result dialog open. The stage is changed by the tick callbacks and by FinishRace,
    // not by this loop.
    void Play(int races)
    {
        NewGame();
        while (m_stats.Races < races && m_failure.empty()) {
            switch (m_stage) {
            case Stage::Splash:
                if (!Clock().AdvanceUntil([this] { return m_stage != Stage::Splash; }, 5000))
                    Fail("the splash window never gave way to the main window");
                break;
            case Stage::Result:
                FinishRace();
                break;
            case Stage::Over:
                NewGame();
                break;
            default:
                RunPlan();
                break;
            }
        }
    }

    const std::string& Failure() const { return m_failure; }
    const PlayStats& Stats() const { return m_stats; }

private:
    // These accessors dereference m_run, so NewGame has to run first.
    VirtualClock& Clock() { return m_run->clock; }
    Game& TheGame() { return m_run->game; }
    const GameState& State() const { return m_run->game.State(); }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

    // Keeps only the first failure, since later ones may merely follow from it. A non-empty text
    // also serves as the stop flag for Play and RunPlan.
    void Fail(const std::string& what)
    {
        if (!m_failure.empty())
            return;
        std::ostringstream out;
        out << "game " << m_stats.Games << ", race " << m_raceNumber << ", " << Clock().Now()
            << " ms: " << what;
        m_failure = out.str();
    }

    template <typename A, typename B>
    void Expect(const A& actual, const B& expected, const char* what)
    {
        if (actual == expected)
            return;
        std::ostringstream out;
        out << what << ": is " << actual << ", expected " << expected;
        Fail(out.str());
    }

    // --- the run's lifecycle

    void NewGame()
    {
        // The old Run is destroyed only after the new one is built, and the watcher is set before
        // Start so that the splash tick is not missed.
        m_run = std::make_unique<Run>(m_rng());
        m_run->timers.Watch([this](const GameTimer* timer, bool handled) {
            if (handled)
                AfterTick(timer);
            else
                BeforeTick(timer);
        });
        m_stage = Stage::Splash;
        m_coins = 0;
        m_shownCoins = 0;
        m_raceNumber = 0;
        m_firstRaceOfRun = true;
        m_about = m_noCoins = m_quitConfirm = m_gameOver = false;
        m_plan.clear();
        ++m_stats.Games;
        TheGame().Start();
        CheckAll();
    }

    // The main window shows a freshly prepared race.
    void Prepared()
    {
        // Called just after the game has prepared a race, on the splash tick or after the result's
        // OK. The About flag is deliberately not reset: a box left open in one race is still
        // expected to be open in the next.
        m_stage = Stage::Betting;
        ++m_raceNumber;
        m_tally = {};
        // Only here does a payout reach the displayed count. Settle raises m_coins alone, so the
        // two differ while the result dialog is up.
        m_shownCoins = m_coins;
        m_countdownTicks = m_signalTicks = m_raceTicks = 0;
        m_firstLane = m_firstTick = 0;
        m_wakeSteps = {};
        ReadCard();
        PlanRace();
    }

    // The card's odds as the player works them out from the ratings: the win
    // odds by the card's formula, each pair's as the first lane's plus half the
    // second's. Only these enter the player's payouts.
    void ReadCard()
    {
        const RaceCard& card = State().Card;
        for (int lane = 1; lane <= kLanes; ++lane) {
            const LaneEntry& e = card.Lanes[lane];
            if (e.Grade < 1 || e.Grade > 4 || e.EngineRating < 1 || e.EngineRating > 10 || e.BoatRating < 1 ||
                e.BoatRating > 10)
                Fail("lane " + std::to_string(lane) + " has a rating out of range");
            // Ratings of 10 and 10 would give odds of 0 by the formula, so the special card is
            // recognised only when lane, odds, grade and both ratings all match. Anything else
            // must follow the formula.
            const bool special = lane == 5 && e.WinOdds.Quarters == kSpecialQuarters && e.Grade == 1 &&
                                 e.EngineRating == 10 && e.BoatRating == 10;
            // (10 - (E / 2 + B / 2)) x G, in quarters
            m_winQuarters[lane] = special
                                      ? kSpecialQuarters
                                      : (40 - 2 * e.EngineRating - 2 * e.BoatRating) * std::int64_t{e.Grade};
            if (special)
                ++m_stats.SpecialCards;
            Expect(e.WinOdds.Quarters, m_winQuarters[lane], "win odds in quarters");
        }
        // Needs a separate pass, because a pair may use the win odds of a later lane.
        for (int first = 1; first <= kLanes; ++first) {
            for (int second = 1; second <= kLanes; ++second) {
                if (second == first)
                    continue;
                const int pair = kPairs[first][second];
                // The halving loses nothing, because win quarters are always even: 54 for the
                // first lane and 24 for the second make 54 + 12 = 66.
                m_exactaQuarters[pair] = m_winQuarters[first] + m_winQuarters[second] / 2;
                Expect(card.Exacta[pair].Quarters, m_exactaQuarters[pair], "exacta odds in quarters");
            }
        }
    }

    // --- what the player does during a race

    std::int64_t CountdownMoment()
    {
        // Now and then exactly on a countdown tick, which comes first.
        if (Chance(15))
            return 1000 * Uniform(1, kCountdownTicks);
        // The range runs past the last countdown tick at 24000 ms, so some presses land after the
        // close and must be refused.
        return Uniform(0, 24500);
    }

    Bet AnyBet()
    {
        // Buttons below kLanes are win bets, button 0 being lane 1. The rest are pair numbers
        // counted from 0, in the order of PairNumbers.
        const int button = Uniform(0, kBetButtons - 1);
        return button < kLanes ? Bet::Win(button + 1) : Bet::Exacta(button - kLanes);
    }

    void Schedule(std::int64_t after, Act what, Bet target = {})
    {
        const Planned p{Clock().Now() + after, what, target};
        // upper_bound puts an action behind others due at the same moment, so an About click still
        // comes before its own close when the delay between them is 0.
        m_plan.insert(std::upper_bound(m_plan.begin(), m_plan.end(), p,
                                       [](const Planned& a, const Planned& b) { return a.At < b.At; }),
                      p);
    }

    void PlanRace()
    {
        m_plan.clear();
        int bets = 0;
        // Out of 100 rolls, 35 plan no bet, 30 one, 15 two and 15 three to five. The last 5 spend
        // everything: with 8 coins that is 9 or 10 presses. Above 50 coins they fall back to three
        // to five.
        const int roll = Uniform(0, 99);
        if (roll < 35)
            bets = 0;
        else if (roll < 65)
            bets = 1;
        else if (roll < 80)
            bets = 2;
        else if (roll < 95 || m_coins > 50)
            bets = Uniform(3, 5);
        else
            bets = static_cast<int>(m_coins) + Uniform(1, 2); // every coin, and a press too many
        for (int i = 0; i < bets; ++i)
            Schedule(CountdownMoment(), Act::Bet, AnyBet());
        if (Chance(15)) {
            const std::int64_t at = CountdownMoment();
            Schedule(at, Act::About);
            // The close can fall due as late as 54500 ms, during the race or after it. If the race
            // ends first, FinishRace drops it and the box stays open.
            Schedule(at + Uniform(0, 30000), Chance(50) ? Act::AboutOk : Act::CloseAbout);
        }
        if (Chance(10))
            Schedule(Uniform(0, 45000), Act::Quit);
        if (Chance(5))
            Schedule(Uniform(0, 45000), Act::CloseMain);
        if (Chance(10))
            Schedule(Uniform(25000, 45000), Act::About); // during the race: locked
    }

    void RunPlan()
    {
        // Also true on a failure, so the clock stops at the event that broke a rule.
        const auto raceOver = [this] { return m_stage == Stage::Result || !m_failure.empty(); };
        if (m_plan.empty()) {
            if (!Clock().AdvanceUntil(raceOver, 120000))
                Fail("the race never ended");
            return;
        }
        // A copy, because the entry is erased before it is used.
        const Planned next = m_plan.front();
        // If the race ends during the wait, the action stays in the plan and FinishRace discards
        // it.
        if (Clock().AdvanceUntil(raceOver, std::max<std::int64_t>(0, next.At - Clock().Now())))
            return;
        // Erased before Perform, which may schedule an answer with no delay and so put a new entry
        // at the front.
        m_plan.erase(m_plan.begin());
        Perform(next);
    }

    // The About box is not listed, so the main window is expected to take clicks while it is open.
    // Racing counts as open too; the buttons locked then are handled by the callers.
    bool MainTakesInput() const
    {
        return m_stage != Stage::Splash && m_stage != Stage::Result && m_stage != Stage::Over && !m_noCoins &&
               !m_quitConfirm && !m_gameOver;
    }
    bool QuitAndAboutOpen() const { return m_stage == Stage::Betting || m_stage == Stage::Closed; }

    void Perform(const Planned& p)
    {
        Game& game = TheGame();
        switch (p.What) {
        case Act::Bet:
            // The click is sent even when it should be ignored. The model then stays as it was,
            // and CheckAll proves that the game did too.
            game.ClickBet(p.Target);
            if (!MainTakesInput())
                break;
            // The stage is tested before the coins, so a press after the close raises no no-coins
            // message even with an empty purse.
            if (m_stage != Stage::Betting) {
                ++m_stats.RefusedClosed;
            } else if (m_coins > 0) {
                if (p.Target.What == Bet::Kind::Win)
                    ++m_tally.Win[p.Target.Target];
                else
                    ++m_tally.Exacta[p.Target.Target];
                --m_coins;
                m_shownCoins = m_coins;
                ++m_stats.AcceptedBets;
            } else {
                m_noCoins = true;
                ++m_stats.RefusedNoCoins;
                // The message stays up for a while as the clock runs on, so later planned clicks
                // can meet a blocked main window.
                Schedule(Uniform(0, 1500), Act::DismissNoCoins);
            }
            break;
        case Act::About:
            game.ClickAbout();
            if (MainTakesInput() && QuitAndAboutOpen()) {
                m_about = true;
                ++m_stats.AboutShown;
            }
            break;
        case Act::AboutOk:
        case Act::CloseAbout:
            if (p.What == Act::AboutOk)
                game.ClickAboutOk();
            else
                game.CloseAbout();
            // While another prompt is up the box does not react and stays visible.
            if (MainTakesInput())
                m_about = false;
            break;
        case Act::Quit:
        case Act::CloseMain:
            if (p.What == Act::Quit)
                game.ClickQuit();
            else
                game.CloseMainWindow();
            // The title bar's close box is not locked during a race.
            if (MainTakesInput() && (p.What == Act::CloseMain || QuitAndAboutOpen())) {
                m_quitConfirm = true;
                ++m_stats.QuitPrompts;
                Schedule(Uniform(0, 2000), Act::AnswerNo);
            }
            break;
        case Act::AnswerNo:
            // The player only ever answers no, so its games end through GAMEOVER alone.
            game.AnswerQuit(false);
            m_quitConfirm = false;
            break;
        case Act::DismissNoCoins:
            game.DismissNoCoins();
            m_noCoins = false;
            break;
        }
        CheckAll();
    }

    // The result dialog is up: answer what is still asked, then its OK.
    void FinishRace()
    {
        // What is left was planned for the finished race. It may include the answer to an open
        // prompt, so those are given directly below.
        m_plan.clear();
        // The game waits for the OK: no timer runs.
        Expect(Clock().NextDue(), std::int64_t{-1}, "next timer due under the result dialog");
        if (m_quitConfirm)
            Perform({Clock().Now(), Act::AnswerNo, {}});
        if (m_noCoins)
            Perform({Clock().Now(), Act::DismissNoCoins, {}});
        if (Chance(10)) {
            // Clicks on the main window beneath the dialog must change nothing, whichever control
            // is used.
            const Act locked[] = {Act::Bet, Act::About, Act::Quit, Act::CloseMain};
            Perform({Clock().Now(), locked[Uniform(0, 3)], AnyBet()});
        }
        Clock().Advance(Uniform(0, 5000));

        if (Chance(20))
            TheGame().CloseResult();
        else
            TheGame().ClickResultOk();
        // m_coins already holds the payouts from Settle. The stage stays Result here, so the check
        // below expects the result dialog to remain visible behind GAMEOVER.
        if (m_coins <= 0) {
            m_gameOver = true;
            ++m_stats.GameOvers;
        } else {
            m_firstRaceOfRun = false;
            Prepared();
        }
        CheckAll();
        if (!m_gameOver)
            return;

        Clock().Advance(Uniform(0, 2000));
        TheGame().DismissGameOver();
        m_gameOver = false;
        m_stage = Stage::Over;
        CheckAll();
        // Nothing runs once the program has ended.
        TheGame().ClickResultOk();
        // These calls bypass Perform and leave the model alone, so the final check fails if any of
        // them starts a timer or changes the coins or race number.
        TheGame().ClickBet(AnyBet());
        TheGame().Start();
        Clock().Advance(60000);
        CheckAll();
    }

    // --- timer ticks

    void BeforeTick(const GameTimer* timer)
    {
        const GameTimers& t = State().Timers;
        // Starts as false so that a timer the state does not list counts as a failure.
        bool expected = false;
        if (timer == t.Splash) {
            expected = m_stage == Stage::Splash;
        } else if (timer == t.Countdown) {
            expected = m_stage == Stage::Betting;
        } else if (timer == t.Signal) {
            // The first signal tick arrives in Closed and ticks 2 to 7 in Racing; an eighth fails.
            expected = m_stage == Stage::Closed || (m_stage == Stage::Racing && m_signalTicks < kSignalTicks);
            // Runs once per race, as the first signal tick moves the stage on. The first race of a
            // run has its own delay.
            if (m_stage == Stage::Closed)
                Expect(Clock().Now() - m_closedAt,
                       std::int64_t{m_firstRaceOfRun ? kSignalFirstMs : kSignalMs},
                       "race start after the close of betting, ms");
        } else if (timer == t.Race || timer == t.Commentary) {
            expected = m_stage == Stage::Racing;
            // Taken before the game handles the tick, so that AfterRaceTick can tell which boats
            // moved.
            if (timer == t.Race)
                m_boatsBefore = State().Progress.Boats;
        }
        if (!expected)
            Fail("a timer ticked out of its time");
    }

    void AfterTick(const GameTimer* timer)
    {
        const GameTimers& t = State().Timers;
        const MainWindowView& main = State().Screen.Main;
        if (timer == t.Splash) {
            m_coins = kStartCoins;
            Prepared();
        } else if (timer == t.Countdown) {
            // Counts the tick first: the first shows 23, and the 24th reaches 0, where the closing
            // message replaces the countdown text.
            const int seconds = kCountdownTicks - ++m_countdownTicks;
            if (seconds == 0) {
                m_stage = Stage::Closed;
                m_closedAt = Clock().Now();
                Expect(main.Status, std::string("間もなくスタ－トです。"), "status line at the close");
            } else {
                Expect(main.Status,
                       "第" + std::to_string(m_raceNumber) + "競走締切" + std::to_string(seconds) + "秒前",
                       "countdown text");
            }
        } else if (timer == t.Signal) {
            if (++m_signalTicks == 1)
                m_stage = Stage::Racing;
        } else if (timer == t.Race) {
            ++m_raceTicks;
            AfterRaceTick();
        }
        CheckAll();
    }

    void AfterRaceTick()
    {
        const RaceProgress& race = State().Progress;
        // Latched once, before the second finisher is looked at, so both may finish in the same
        // tick. The marks are copied now because CheckAll requires them to stay unchanged until
        // the next race.
        if (m_firstLane == 0 && race.First != 0) {
            m_firstLane = race.First;
            m_firstTick = m_raceTicks;
            m_firstLaneMarks = race.Boats[m_firstLane].Wake;
        }
        for (int lane = 1; lane <= kLanes; ++lane) {
            // Every boat moves once a tick, up to the second finisher's step.
            const bool notRun = race.Second != 0 && lane > race.Second;
            const BoatState& before = m_boatsBefore[lane];
            const BoatState& after = race.Boats[lane];
            const bool moved = before.Left != after.Left || before.Top != after.Top;
            // Equality covers both errors: a boat that moved when it should not have, and one that
            // stood still when it should have moved. With lane 3 second, lanes 1 to 3 must move
            // and the higher ones must not.
            if (moved == notRun)
                Fail("lane " + std::to_string(lane) +
                     (notRun ? " moved after the second finisher" : " did not move"));
            // A finisher does no wake work in its finishing step or after it.
            const bool finished = lane == m_firstLane || lane == race.Second;
            if (!finished && !notRun)
                ++m_wakeSteps[lane];
        }
        if (race.Second == 0)
            return;

        if (m_raceTicks < kShortestRace || m_raceTicks > kLongestRace)
            Fail("the race ended on race tick " + std::to_string(m_raceTicks));
        Expect(m_signalTicks, kSignalTicks, "start signal ticks before the finish");
        Settle(m_firstLane, race.Second);
        m_stage = Stage::Result;
        ++m_stats.Races;
    }

    void Settle(int first, int second)
    {
        // Must come before the lookups: a bad lane would index out of range, and equal lanes would
        // read pair 0.
        if (first < 1 || first > kLanes || second < 1 || second > kLanes || first == second) {
            Fail("finishers " + std::to_string(first) + " and " + std::to_string(second));
            return;
        }
        const int pair = kPairs[first][second];
        const std::int64_t before = m_coins;
        // Each payout is cut to whole coins on its own; nothing here is negative.
        m_coins += m_tally.Win[first] * m_winQuarters[first] / 4;
        // The stake was already taken at the press, so the payout is added whole. One win bet at
        // 54 quarters pays 13 and one exacta at 66 pays 16, 29 together; cutting the sum of 120
        // once would give 30.
        m_coins += m_tally.Exacta[pair] * m_exactaQuarters[pair] / 4;
        if (m_coins > before)
            ++m_stats.PaidRaces;
        m_stats.MostCoins = std::max(m_stats.MostCoins, m_coins);

        // The heading must name the race just run, as m_raceNumber goes up only when the next one
        // is prepared.
        const ResultView& dialog = State().Screen.Result;
        Expect(dialog.Heading, "第" + std::to_string(m_raceNumber) + "競走結果", "result heading");
        Expect(dialog.WinLane, std::to_string(first), "result win lane");
        Expect(dialog.FirstLane, std::to_string(first), "result first lane");
        Expect(dialog.SecondLane, std::to_string(second), "result second lane");
    }

    // --- what must hold after every event

    void CheckAll()
    {
        const GameState& s = State();
        const View& v = s.Screen;
        // No race is prepared yet, so the remaining fields are not compared.
        if (m_stage == Stage::Splash) {
            Expect(v.Main.Visible, false, "main window visible during the splash");
            return;
        }
        if (m_stage == Stage::Over) {
            Expect(v.Ended, true, "program ended");
            Expect(m_run->clock.NextDue(), std::int64_t{-1}, "next timer due after the end");
            Expect(s.RaceNumber, m_raceNumber, "race number after the end");
            Expect(s.Purse.Coins, m_coins, "coins after the end");
            return;
        }

        if (s.Purse.Coins < 0)
            Fail("the purse went below 0");
        Expect(s.Purse.Coins, m_coins, "coins");
        Expect(v.Main.Coins, std::to_string(m_shownCoins), "coin count shown");
        Expect(s.RaceNumber, m_raceNumber, "race number");
        if (s.Tallies.Win != m_tally.Win || s.Tallies.Exacta != m_tally.Exacta)
            Fail("the tallies differ from the bets placed");
        for (int lane = 1; lane <= kLanes; ++lane)
            Expect(v.Main.WinTally[lane], std::to_string(m_tally.Win[lane]), "win tally shown");

        const bool betting = m_stage == Stage::Betting;
        Expect(v.Main.BetButtonsEnabled, betting, "bet buttons enabled");
        Expect(s.Timers.Countdown->Enabled(), betting, "countdown running");
        Expect(v.Main.QuitEnabled, QuitAndAboutOpen(), "QUIT enabled");
        Expect(v.Main.AboutEnabled, QuitAndAboutOpen(), "ABOUT enabled");
        Expect(v.Prompt.NoCoins, m_noCoins, "no-coins message up");
        Expect(v.Prompt.QuitConfirm, m_quitConfirm, "quit confirmation up");
        Expect(v.Prompt.GameOver, m_gameOver, "GAMEOVER up");
        Expect(v.About.Visible, m_about, "About box visible");
        Expect(v.Result.Visible, m_stage == Stage::Result, "result dialog visible");
        Expect(v.Ended, false, "program ended");

        const RaceProgress& race = s.Progress;
        Expect(race.First, m_firstLane, "first finisher");
        if (race.Second != 0 && (race.First == 0 || race.First == race.Second))
            Fail("second finisher " + std::to_string(race.Second) + " with first " +
                 std::to_string(race.First));
        // The search text starts right before the digit, so 10 and 20 seconds do not match.
        if (v.Main.Status.find("締切0秒前") != std::string::npos)
            Fail("the status line shows a countdown with 0: " + v.Main.Status);

        for (int lane = 1; lane <= kLanes; ++lane) {
            int onCourse = 0;
            for (const WakeMark& mark : race.Boats[lane].Wake) {
                // A mark is parked only when both coordinates hold the parked value.
                if (mark.Left != kParkedMark || mark.Top != kParkedMark)
                    ++onCourse;
            }
            if (onCourse > kWakeMarks)
                Fail("more than five wake marks on the course");
            // Every third wake step puts one more mark on the course until all are in use: 7 steps
            // give 2 marks, and 15 or more give 5.
            Expect(onCourse, std::min(kWakeMarks, m_wakeSteps[lane] / 3), "wake marks on the course");

            // Past the line on the home straight is a recorded finisher, and only that.
            const BoatState& boat = race.Boats[lane];
            // A boat standing exactly on the line has not finished.
            const bool pastLine = boat.Leg == 5 && boat.Left > kFinishLine;
            const bool finisher = lane == race.First || lane == race.Second;
            if (m_stage == Stage::Racing || m_stage == Stage::Result) {
                if (pastLine != finisher)
                    Fail("lane " + std::to_string(lane) + " at " + std::to_string(boat.Left) + " on leg " +
                         std::to_string(boat.Leg) +
                         (finisher ? " is recorded as a finisher" : " is past the line"));
            }
        }
        if (m_firstLane != 0) {
            const auto& marks = race.Boats[m_firstLane].Wake;
            for (int i = 0; i < kWakeMarks; ++i) {
                if (marks[i].Left != m_firstLaneMarks[i].Left || marks[i].Top != m_firstLaneMarks[i].Top)
                    Fail("the first finisher placed a wake mark after its finish");
            }
        }
    }

    static inline const auto kPairs = PairNumbers();

    std::mt19937 m_rng;
    std::unique_ptr<Run> m_run;
    std::string m_failure;
    PlayStats m_stats;

    Stage m_stage = Stage::Splash;
    std::int64_t m_coins = 0;
    std::int64_t m_shownCoins = 0;
    std::int64_t m_raceNumber = 0;
    bool m_firstRaceOfRun = true;
    bool m_about = false;
    bool m_noCoins = false;
    bool m_quitConfirm = false;
    bool m_gameOver = false;
    BetTallies m_tally; // the player's own count of its stakes
    PerLane<std::int64_t> m_winQuarters{};
    std::array<std::int64_t, kExactaPairs> m_exactaQuarters{};
    std::vector<Planned> m_plan;

    int m_countdownTicks = 0;
    int m_signalTicks = 0;
    int m_raceTicks = 0;
    int m_firstLane = 0;
    int m_firstTick = 0;
    PerLane<int> m_wakeSteps{};
    PerLane<BoatState> m_boatsBefore{};
    std::array<WakeMark, kWakeMarks> m_firstLaneMarks{};
    // Set on the last countdown tick and meaningful only from then on.
    std::int64_t m_closedAt = 0;
};

TEST(PlayThrough, RandomPlayerKeepsPurseButtonsAndRaceInvariantsOverTwoThousandRaces)
{
    Player player(20240517);
    player.Play(2000);
    // Stops here on a failure, since the totals below would then describe an unfinished run.
    ASSERT_EQ(player.Failure(), "");

    const PlayStats& s = player.Stats();
    EXPECT_EQ(s.Races, 2000);
    // The run went through what it is meant to check.
    EXPECT_GT(s.GameOvers, 1);
    EXPECT_GT(s.PaidRaces, 0);
    EXPECT_GT(s.RefusedNoCoins, 0);
    EXPECT_GT(s.RefusedClosed, 0);
    EXPECT_GT(s.QuitPrompts, 0);
    EXPECT_GT(s.AboutShown, 0);
    std::ostringstream summary;
    summary << s.Games << " games, " << s.GameOvers << " game overs, " << s.AcceptedBets << " bets, "
            << s.RefusedNoCoins << " refused for no coins, " << s.RefusedClosed << " after the close, "
            << s.PaidRaces << " races paid, " << s.SpecialCards << " special cards, most coins "
            << s.MostCoins;
    RecordProperty("summary", summary.str());
}

} // namespace
} // namespace zelvaro::testing
