#pragma once

#include "common/game_timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zelvaro::testing {

// Timers in virtual time: Advance delivers every due tick in order of its due
// time (ties in the order they were armed), each at its own moment.
class VirtualClock final : public TimerFactory {
public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    ~VirtualClock() override;

    std::unique_ptr<GameTimer> Create(std::string_view name, int interval,
                                      std::function<void()> onTick) override;

    std::int64_t Now() const { return m_now; }
    void Advance(std::int64_t ms);
    // Advances tick by tick until done() holds after a tick or limitMs have
    // passed; true when done() held.
    bool AdvanceUntil(const std::function<bool()>& done, std::int64_t limitMs);
    // The due time of the next tick of any enabled timer, or -1.
    std::int64_t NextDue() const;

private:
    class Timer;
    friend class Timer;
    Timer* NextTimer(std::int64_t until) const;
    bool DeliverNext(std::int64_t until);

    std::int64_t m_now = 0;
    std::uint64_t m_sequence = 0;
    std::vector<Timer*> m_timers;
};

} // namespace zelvaro::testing
