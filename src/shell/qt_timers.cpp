/*
 * Puts the game's timer interface on QTimer: the factory returns a wrapper that holds its timer by
 * value, so destroying the wrapper also ends the ticks.
 */
#include "qt_timers.h"

#include <QTimer>

namespace zelvaro {

namespace {

class QtGameTimer final : public GameTimer {
public:
    QtGameTimer(const QString& name, int interval, std::function<void()> onTick)
    {
        m_timer.setObjectName(name);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(interval);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(onTick));
    }

    void SetEnabled(bool enabled) override
    {
        // Starting a running QTimer would begin its count again: enabled every 60 ms, a 100 ms
        // timer would never tick. So enabling an active timer does nothing.
        if (enabled && !m_timer.isActive())
            m_timer.start();
        else if (!enabled)
            m_timer.stop();
    }
    // QTimer restarts an active timer's count on a new interval, also from
    // inside its own tick.
    void SetInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    bool Enabled() const override { return m_timer.isActive(); }
    int Interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<GameTimer> QtTimerFactory::Create(std::string_view name, int interval,
                                                  std::function<void()> onTick)
{
    // The length is passed along because a string_view need not end in a null character.
    return std::make_unique<QtGameTimer>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                         interval, std::move(onTick));
}

} // namespace zelvaro
