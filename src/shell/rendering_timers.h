#pragma once

#include "common/game_timer.h"

#include <functional>

namespace zelvaro {

// Wraps another factory so that every tick of the game's timers is followed
// by a render: a timer's tick is an event like a click. Tests wrap the
// virtual clock, the program the Qt timers.
class RenderingTimerFactory final : public TimerFactory {
public:
    RenderingTimerFactory(TimerFactory& inner, std::function<void()> afterTick)
        : m_inner(inner), m_afterTick(std::move(afterTick))
    {
    }

    std::unique_ptr<GameTimer> Create(std::string_view name, int interval,
                                      std::function<void()> onTick) override
    {
        return m_inner.Create(name, interval, [this, tick = std::move(onTick)] {
            tick();
            m_afterTick();
        });
    }

private:
    TimerFactory& m_inner;
    std::function<void()> m_afterTick;
};

} // namespace zelvaro
