// The whole game as main() builds it (real windows, precise Qt timers, the
// clock-seeded draw), with a clock reading on each side of every timer tick.
// Nobody bets; it presses the result's OK itself to play on, and after the
// last race it prints when every tick came against when it was due, and what
// the race cost in CPU and memory.

#include "common/layout.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/qt_timers.h"
#include "shell/shell.h"
#include "stamping_timers.h"
#include "usage.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace zelvaro::bench {

namespace {

// The commentary's ticks after the race start, ms, by whether the start guard
// held at phase 1 (which then sets 2200 ms); from phase 12 on one every 2000 ms.
constexpr std::array<int, 13> kCommentaryGuardHeld = {1600,  3200,  5400,  6800,  8200,  9000, 10050,
                                                      11100, 12150, 13550, 17150, 19150, 21150};
// The first two entries equal those above; from the third on each is 600 ms earlier, since 3200 +
// 1600 = 4800 replaces 3200 + 2200 = 5400.
constexpr std::array<int, 13> kCommentaryGuardFailed = {1600,  3200,  4800,  6200,  7600,  8400, 9450,
                                                        10500, 11550, 12950, 16550, 18550, 20550};
constexpr int kGuardHeldInterval = 2200;
constexpr int kSilentPhaseMs = 2000;
constexpr int kSignalTicks = 7;
constexpr int kCountdownTicks = 24;
constexpr double kGoalMs = 10;

// Collects how long the handling of each tick took, in ms; the mean and maximum of no ticks are 0,
// so an empty record can still be printed.
struct Handling {
    std::vector<double> Ms;

    void Add(Clock::time_point begin, Clock::time_point end)
    {
        Ms.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    }
    double Mean() const
    {
        double sum = 0;
        for (double ms : Ms)
            sum += ms;
        return Ms.empty() ? 0 : sum / static_cast<double>(Ms.size());
    }
    double Max() const { return Ms.empty() ? 0 : *std::max_element(Ms.begin(), Ms.end()); }
};

// The stamps of one race. A record opens when the countdown timer is switched on and takes every
// later event until the next one opens. Finished becomes true only at the end of a race tick, once
// RaceStopped is set, and AtFinish holds a real sample only from then on.
struct RaceRecord {
    Clock::time_point Prepared; // the countdown timer started
    Clock::time_point Closed;   // betting closed: the signal timer started
    std::vector<Clock::time_point> Countdown;
    std::vector<Clock::time_point> Signal;
    std::vector<Clock::time_point> Race;
    std::vector<Clock::time_point> Commentary;
    std::vector<int> CommentarySets; // interval each commentary tick set, 0 for none
    Usage AtStart;
    Usage AtFinish;
    bool RaceStopped = false;
    bool Finished = false;
    Handling RaceHandling;
    Handling CommentaryHandling;
    Handling SignalHandling;
};

// Turns the stream of timer events into one RaceRecord per race, always writing to the newest.
// Events before the first countdown starts, such as the splash tick, belong to no race and are
// dropped. A single slot holds the tick in progress, so ticks must not nest.
class RaceLog final : public TimerWatcher {
public:
    explicit RaceLog(pid_t server) : m_server(server) {}

    // The callback runs synchronously inside TickEnds, thus still within the race timer's own
    // callback; work that could start another race belongs in a later event.
    void OnFinished(std::function<void()> finished) { m_finished = std::move(finished); }
    const std::vector<RaceRecord>& Races() const { return m_races; }

    void TickBegins(Role role, Clock::time_point at) override
    {
        m_inTick = role;
        m_tickBegan = at;
        if (m_races.empty())
            return;
        RaceRecord& race = m_races.back();
        switch (role) {
        case Role::Countdown:
            race.Countdown.push_back(at);
            break;
        case Role::Signal:
            race.Signal.push_back(at);
            // The first signal tick is the race start, so the CPU count opens here, before the
            // game handles that tick and its cost is included.
            if (race.Signal.size() == 1)
                race.AtStart = Sample(m_server);
            break;
        case Role::Race:
            race.Race.push_back(at);
            break;
        case Role::Commentary:
            race.Commentary.push_back(at);
            // One entry per commentary tick keeps this vector in step with Commentary; IntervalSet
            // overwrites the 0 if the tick sets an interval.
            race.CommentarySets.push_back(0);
            break;
        default:
            break;
        }
    }

    void TickEnds(Role role, Clock::time_point at) override
    {
        // Cleared so that an interval set between ticks is not credited to the last commentary
        // tick.
        m_inTick = Role::Unknown;
        if (m_races.empty())
            return;
        RaceRecord& race = m_races.back();
        if (role == Role::Signal)
            race.SignalHandling.Add(m_tickBegan, at);
        if (role == Role::Commentary)
            race.CommentaryHandling.Add(m_tickBegan, at);
        if (role != Role::Race)
            return;
        race.RaceHandling.Add(m_tickBegan, at);
        // The race timer is switched off from within its last tick, which sets RaceStopped;
        // waiting for that tick to end lets its handling time and CPU count too. Finished keeps
        // the callback to one call per race.
        if (race.RaceStopped && !race.Finished) {
            race.Finished = true;
            race.AtFinish = Sample(m_server);
            if (m_finished)
                m_finished();
        }
    }

    void Switched(Role role, bool enabled, Clock::time_point at) override
    {
        // StampedTimer reports only real changes, so enabling a countdown that already runs opens
        // no second record.
        if (role == Role::Countdown && enabled) {
            m_races.emplace_back();
            m_races.back().Prepared = at;
        }
        if (m_races.empty())
            return;
        if (role == Role::Signal && enabled)
            m_races.back().Closed = at;
        if (role == Role::Race && !enabled)
            m_races.back().RaceStopped = true;
    }

    void IntervalSet(Role role, int milliseconds, Clock::time_point) override
    {
        // If a tick sets the interval more than once, the last value stays.
        if (role == Role::Commentary && m_inTick == Role::Commentary && !m_races.empty())
            m_races.back().CommentarySets.back() = milliseconds;
    }

private:
    pid_t m_server;
    std::vector<RaceRecord> m_races;
    std::function<void()> m_finished;
    Role m_inTick = Role::Unknown;
    Clock::time_point m_tickBegan;
};

double MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Prints one tick's line and returns its deviation.
double TickLine(const char* timer, int tick, double expected, double measured, const char* from)
{
    // Positive means late. A tick due at 3200 that came at 3197.5 prints -2.50 and returns 2.5, so
    // early and late ticks weigh the same in the maximum.
    const double deviation = measured - expected;
    std::printf("  %-7s %4d %12.1f %12.2f %+10.2f   %s\n", timer, tick, expected, measured, deviation, from);
    return std::fabs(deviation);
}

// Tick counts from 1; it stays 0 when there were no ticks or none was off its time.
struct Worst {
    double Ms = 0;
    std::size_t Tick = 0;
};

// Of ticks due every period after from, the one furthest from its time.
Worst WorstOf(const std::vector<Clock::time_point>& ticks, Clock::time_point from, int period)
{
    Worst worst;
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        // Due times count from the fixed start, not from the previous tick, so drift adds up. With
        // a period of 1000, the third tick (k = 2) is due at 3000; coming at 3004 it is 4 ms off.
        const double off = std::fabs(MsBetween(from, ticks[k]) - period * static_cast<double>(k + 1));
        if (off > worst.Ms)
            worst = {off, k + 1};
    }
    return worst;
}

// Due time in ms after the race start of a commentary tick counted from 0. Past the table the
// steps are even: with the guard held, tick 13 is due at 21150 + 2000 = 23150 and tick 14 at
// 25150.
int CommentaryDue(bool guardHeld, std::size_t tick)
{
    const auto& table = guardHeld ? kCommentaryGuardHeld : kCommentaryGuardFailed;
    if (tick < table.size())
        return table[tick];
    return table.back() + kSilentPhaseMs * static_cast<int>(tick - table.size() + 1);
}

// Returns the largest deviation of the signal and commentary ticks.
double ReportRace(std::size_t index, const RaceRecord& race)
{
    // Only the first race waits kSignalFirstMs for its first signal; in later races that tick is
    // due after kSignalMs like the others.
    const int firstSignal = index == 0 ? kSignalFirstMs : kSignalMs;
    // Everything after the first signal is timed from when that tick really came, so its own
    // lateness is not charged to the later ticks. Without any signal tick the closing of betting
    // stands in.
    const Clock::time_point start = race.Signal.empty() ? race.Closed : race.Signal.front();
    std::printf(
        "\nRace %zu: betting closed %.3f s after the preparation; the race ran %.3f s, %zu race ticks\n",
        index + 1, MsBetween(race.Prepared, race.Closed) / 1000, SecondsBetween(start, race.AtFinish.At),
        race.Race.size());
    std::printf("  %-7s %4s %12s %12s %10s\n", "timer", "tick", "due ms", "came ms", "late ms");

    double worst = 0;
    for (std::size_t k = 0; k < race.Signal.size(); ++k) {
        const int tick = static_cast<int>(k) + 1;
        if (k == 0)
            worst = std::max(worst, TickLine("Timer1", tick, firstSignal,
                                             MsBetween(race.Closed, race.Signal[k]), "after betting closed"));
        else
            worst = std::max(worst, TickLine("Timer1", tick, kSignalMs * static_cast<double>(k),
                                             MsBetween(start, race.Signal[k]), "after the race start"));
    }
    // The second commentary tick (phase 1) shows which table applies. With fewer than two ticks
    // this is false, which does not alter the due time of the first, as both tables begin with
    // 1600.
    const bool guardHeld = race.CommentarySets.size() > 1 && race.CommentarySets[1] == kGuardHeldInterval;
    for (std::size_t k = 0; k < race.Commentary.size(); ++k)
        worst = std::max(worst, TickLine("Timer4", static_cast<int>(k) + 1, CommentaryDue(guardHeld, k),
                                         MsBetween(start, race.Commentary[k]), "after the race start"));

    std::printf("  Start guard %s at phase 1.\n", guardHeld ? "held" : "failed");
    if (race.Signal.size() != kSignalTicks)
        std::printf("  The signal ticked %zu times, not %d.\n", race.Signal.size(), kSignalTicks);
    // The comparison is strict: a deviation of exactly 10 ms does not meet the goal.
    std::printf("  Largest deviation, signal and commentary: %.2f ms (goal under %.0f ms: %s)\n", worst,
                kGoalMs, worst < kGoalMs ? "met" : "NOT met");

    const Worst countdown = WorstOf(race.Countdown, race.Prepared, kCountdownMs);
    std::printf(
        "  Countdown (Timer2): %zu ticks (%d due), largest deviation from the preparation + k x %d ms: "
        "%.2f ms at tick %zu\n",
        race.Countdown.size(), kCountdownTicks, kCountdownMs, countdown.Ms, countdown.Tick);

    const Worst raceTick = WorstOf(race.Race, start, kRaceTickMs);
    // n ticks span n - 1 periods, so five ticks are divided by 4; fewer than two have no period
    // and print 0.
    const double period = race.Race.size() > 1 ? MsBetween(race.Race.front(), race.Race.back()) /
                                                     static_cast<double>(race.Race.size() - 1)
                                               : 0;
    std::printf(
        "  Race tick (Timer3): mean period %.3f ms, largest deviation from the race start + k x %d ms: "
        "%.2f ms at tick %zu\n",
        period, kRaceTickMs, raceTick.Ms, raceTick.Tick);
    std::printf("  Time inside a tick, the render included: race tick mean %.3f ms, max %.3f ms; "
                "commentary max %.3f ms; signal max %.3f ms\n",
                race.RaceHandling.Mean(), race.RaceHandling.Max(), race.CommentaryHandling.Max(),
                race.SignalHandling.Max());

    // The window runs from the first signal tick to the end of the last race tick, leaving out the
    // preparation and countdown. Without a server pid both samples hold 0 for the X server, and so
    // does the difference.
    const double seconds = SecondsBetween(race.AtStart.At, race.AtFinish.At);
    const double cpu = race.AtFinish.CpuSeconds - race.AtStart.CpuSeconds;
    const double server = race.AtFinish.ServerCpuSeconds - race.AtStart.ServerCpuSeconds;
    std::printf("  CPU over the race: %.3f s in %.3f s = %.4f s/s; X server %.2f s = %.4f s/s\n", cpu,
                seconds, cpu / seconds, server, server / seconds);
    return worst;
}

struct Options {
    int Races = 1;
    pid_t Server = 0;
};

// Stopping before the last argument guarantees that an option's value exists, so an option left at
// the end without one is ignored, as are unknown words. A race count that is not a number reads as
// 0 and is raised to 1.
Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--races") == 0)
            options.Races = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--server-pid") == 0)
            options.Server = static_cast<pid_t>(std::atoi(argv[++i]));
    }
    return options;
}

// Long enough for the result dialog to show before it is answered or the run ends.
constexpr int kResultShownMs = 500;
// Far beyond the longest race: splash, countdown, signal and 420 ticks.
constexpr int kRaceLimitMs = 90000;

} // namespace

} // namespace zelvaro::bench

// Runs the game under the event loop until the wanted races have finished, then prints the report.
// The exit code is 0 on success, 1 for a time-out or an unfinished first race, and 2 when the
// result's OK button was not found.
int main(int argc, char** argv)
{
    using namespace zelvaro;
    using namespace zelvaro::bench;
    const Options options = Parse(argc, argv);

    InstallFontSubstitutes();
    QApplication app(argc, argv);
    // The run ends only through the app.exit calls below, so a moment with no window open does not
    // cut it short.
    app.setQuitOnLastWindowClosed(false);

    const PictureSet pictures = LoadPictures();
    QtTimerFactory qtTimers;
    // The stamped timers refer to this log and their callbacks to the factory after it, so both
    // are declared before the shell and are destroyed after it.
    RaceLog log(options.Server);
    StampingTimerFactory timers(qtTimers, log);
    ClockSeededSource random;
    Shell shell(pictures, timers, random);

    long peakKb = 0;
    long residentKb = 0;
    log.OnFinished([&] {
        // The size already counts the race that just finished: with --races 3, OK is pressed after
        // races 1 and 2, and the run ends after race 3.
        if (static_cast<int>(log.Races().size()) < options.Races) {
            // The delay also moves the click out of the race tick that is still being handled, so
            // the next preparation starts from a fresh event.
            QTimer::singleShot(kResultShownMs, &app, [&] {
                auto* ok = shell.resultDialog() ? shell.resultDialog()->findChild<QPushButton*>("Command1")
                                                : nullptr;
                if (ok)
                    ok->click();
                else
                    app.exit(2);
            });
            return;
        }
        QTimer::singleShot(kResultShownMs, &app, [&] {
            // Read before the event loop ends, so the figures include the result dialog but not
            // the teardown.
            peakKb = StatusKb("VmHWM");
            residentKb = StatusKb("VmRSS");
            // Not quit(): Qt 6 first asks every window to close, and the result
            // dialog answers a close as its OK, so the game would play on.
            app.exit(0);
        });
    });
    // One limit covers the whole run and grows with it: three races get 270000 ms.
    QTimer::singleShot(kRaceLimitMs * options.Races, &app, [&] {
        std::fprintf(stderr, "timed_game: the races did not finish in time\n");
        app.exit(1);
    });

    shell.start();
    const int code = app.exec();
    if (code != 0 || log.Races().empty() || !log.Races().front().Finished)
        return code != 0 ? code : 1;

    double worst = 0;
    // Stops at the first race without a finish, whose AtFinish would be an empty sample.
    for (std::size_t i = 0; i < log.Races().size() && log.Races()[i].Finished; ++i)
        worst = std::max(worst, ReportRace(i, log.Races()[i]));
    std::printf("\nPeak resident memory (VmHWM) %ld kB; resident at the end %ld kB\n", peakKb, residentKb);

    // For run.sh: the first race's window.
    const RaceRecord& first = log.Races().front();
    std::printf("@seconds %.3f\n", SecondsBetween(first.AtStart.At, first.AtFinish.At));
    std::printf("@cpu %.4f\n", first.AtFinish.CpuSeconds - first.AtStart.CpuSeconds);
    std::printf("@server_cpu %.2f\n", first.AtFinish.ServerCpuSeconds - first.AtStart.ServerCpuSeconds);
    // Unlike the three figures above, the next two cover the whole run: the process's peak and the
    // worst deviation of all reported races.
    std::printf("@peak_kb %ld\n", peakKb);
    std::printf("@worst_ms %.2f\n", worst);
    return 0;
}
