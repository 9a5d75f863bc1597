#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace zelvaro {

// One of the game's timers. Setting the interval of an enabled timer restarts
// its count, also from inside its own tick; enabling a running timer does not;
// a disabled timer delivers no tick.
class GameTimer {
public:
    virtual ~GameTimer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetInterval(int milliseconds) = 0;
    virtual bool Enabled() const = 0;
    virtual int Interval() const = 0;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    // A disabled timer that calls onTick at every tick; name is its control's.
    virtual std::unique_ptr<GameTimer> Create(std::string_view name, int interval,
                                              std::function<void()> onTick) = 0;
};

} // namespace zelvaro
