#pragma once

#include "common/game_timer.h"
#include "usage.h"

#include <memory>
#include <string>

namespace zelvaro::bench {

enum class Role { Splash, Signal, Countdown, Race, Commentary, Unknown };

// Told of every tick of the game's timers, before and after the game (and the
// windows' render) handled it, and of every start, stop and new interval.
class TimerWatcher {
public:
    virtual ~TimerWatcher() = default;
    virtual void TickBegins(Role role, Clock::time_point at) = 0;
    virtual void TickEnds(Role role, Clock::time_point at) = 0;
    virtual void Switched(Role role, bool enabled, Clock::time_point at) = 0;
    virtual void IntervalSet(Role role, int milliseconds, Clock::time_point at) = 0;
};

// Wraps the real timers; the game sees the same timers, with a clock reading
// on each side of every tick.
class StampingTimerFactory final : public TimerFactory {
public:
    StampingTimerFactory(TimerFactory& inner, TimerWatcher& watcher) : m_inner(inner), m_watcher(watcher) {}

    std::unique_ptr<GameTimer> Create(std::string_view name, int interval,
                                      std::function<void()> onTick) override;

private:
    TimerFactory& m_inner;
    TimerWatcher& m_watcher;
};

} // namespace zelvaro::bench
