/*
 * Runs timers against a counter of virtual milliseconds instead of real time, so a test decides
 * when ticks happen. A timer adds itself to the clock's list when made and removes itself when
 * destroyed; the caller owns it and the clock keeps only a raw pointer. Advancing repeatedly picks
 * the earliest due timer, moves the time to that moment, arms the timer again and runs its
 * handler, then sets the time to the target.
 */
#include "virtual_clock.h"

#include <algorithm>

namespace zelvaro::testing {

class VirtualClock::Timer final : public GameTimer {
public:
    Timer(VirtualClock* clock, int interval, std::function<void()> onTick)
        : m_clock(clock), m_interval(std::max(1, interval)), m_onTick(std::move(onTick))
    {
        m_clock->m_timers.push_back(this);
    }
    ~Timer() override
    {
        if (m_clock != nullptr)
            std::erase(m_clock->m_timers, this);
    }

    void SetEnabled(bool enabled) override
    {
        // Enabling a timer that already runs keeps its due time; only the step from off to on
        // starts a full interval.
        if (enabled && !m_enabled)
            Arm();
        m_enabled = enabled;
    }
    void SetInterval(int milliseconds) override
    {
        m_interval = std::max(1, milliseconds);
        if (m_enabled)
            Arm();
    }
    bool Enabled() const override { return m_enabled; }
    int Interval() const override { return m_interval; }

    void Arm()
    {
        m_due = m_clock->m_now + m_interval;
        m_armed = m_clock->m_sequence++;
    }

    VirtualClock* m_clock;
    bool m_enabled = false;
    int m_interval;
    std::int64_t m_due = 0;
    std::uint64_t m_armed = 0;
    std::function<void()> m_onTick;
};

VirtualClock::~VirtualClock()
{
    // Timers may outlive the clock; the null pointer keeps their destructors away from a list that
    // is gone.
    for (Timer* t : m_timers)
        t->m_clock = nullptr;
}

std::unique_ptr<GameTimer> VirtualClock::Create(std::string_view /*name*/, int interval,
                                                std::function<void()> onTick)
{
    return std::make_unique<Timer>(this, interval, std::move(onTick));
}

VirtualClock::Timer* VirtualClock::NextTimer(std::int64_t until) const
{
    Timer* next = nullptr;
    for (Timer* t : m_timers) {
        if (!t->m_enabled || t->m_due > until)
            continue;
        if (next == nullptr || t->m_due < next->m_due ||
            (t->m_due == next->m_due && t->m_armed < next->m_armed))
            next = t;
    }
    return next;
}

bool VirtualClock::DeliverNext(std::int64_t until)
{
    Timer* t = NextTimer(until);
    if (t == nullptr)
        return false;
    // Handlers see the due time as now: with an interval of 1000 from time 0, Advance(2500) ticks
    // at 1000 and 2000 and ends at 2500.
    m_now = t->m_due;
    t->Arm(); // the handler may set a new interval, which arms it again
    t->m_onTick();
    return true;
}

void VirtualClock::Advance(std::int64_t ms)
{
    const std::int64_t target = m_now + ms;
    while (DeliverNext(target)) {
    }
    m_now = target;
}

bool VirtualClock::AdvanceUntil(const std::function<bool()>& done, std::int64_t limitMs)
{
    const std::int64_t limit = m_now + limitMs;
    if (done())
        return true;
    while (DeliverNext(limit)) {
        if (done())
            return true;
    }
    m_now = limit;
    return false;
}

std::int64_t VirtualClock::NextDue() const
{
    const Timer* t = NextTimer(INT64_MAX);
    return t == nullptr ? -1 : t->m_due;
}

} // namespace zelvaro::testing
