/*
 * Puts a clock reading on each side of every timer tick and reports the timers' changes to a
 * watcher. Create picks a role from the name and first interval, wraps the callback it hands to
 * the inner factory in two stamps, and returns a timer that forwards each call and then reports
 * it. The role stays fixed even when the interval changes later. The callbacks capture the
 * factory, so it must outlive its timers, as must the watcher.
 */
#include "stamping_timers.h"

#include "common/layout.h"

namespace zelvaro::bench {

namespace {

// Two timers share the name Timer1 (the splash window's and the signal's);
// their first intervals tell them apart.
Role RoleOf(std::string_view name, int interval)
{
    if (name == "Timer1")
        return interval == kSplashMs ? Role::Splash : Role::Signal;
    if (name == "Timer2")
        return Role::Countdown;
    if (name == "Timer3")
        return Role::Race;
    if (name == "Timer4")
        return Role::Commentary;
    return Role::Unknown;
}

class StampedTimer final : public GameTimer {
public:
    StampedTimer(std::unique_ptr<GameTimer> inner, Role role, TimerWatcher& watcher)
        : m_inner(std::move(inner)), m_role(role), m_watcher(watcher)
    {
    }

    void SetEnabled(bool enabled) override
    {
        const bool was = m_inner->Enabled();
        m_inner->SetEnabled(enabled);
        // Setting the state the timer already has still reaches the inner timer but is not
        // reported, so the watcher hears of real changes only.
        if (was != enabled)
            m_watcher.Switched(m_role, enabled, Clock::now());
    }
    void SetInterval(int milliseconds) override
    {
        m_inner->SetInterval(milliseconds);
        m_watcher.IntervalSet(m_role, milliseconds, Clock::now());
    }
    bool Enabled() const override { return m_inner->Enabled(); }
    int Interval() const override { return m_inner->Interval(); }

private:
    std::unique_ptr<GameTimer> m_inner;
    Role m_role;
    TimerWatcher& m_watcher;
};

} // namespace

std::unique_ptr<GameTimer> StampingTimerFactory::Create(std::string_view name, int interval,
                                                        std::function<void()> onTick)
{
    const Role role = RoleOf(name, interval);
    auto inner = m_inner.Create(name, interval, [this, role, tick = std::move(onTick)] {
        m_watcher.TickBegins(role, Clock::now());
        tick();
        m_watcher.TickEnds(role, Clock::now());
    });
    return std::make_unique<StampedTimer>(std::move(inner), role, m_watcher);
}

} // namespace zelvaro::bench
