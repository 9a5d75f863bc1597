#pragma once

#include "common/game_timer.h"

#include <QString>

#include <vector>

class QTimer;

namespace zelvaro {

// The game's timers on QTimer, precise: the coarse default drifts by 5 %.
// The n-th timer made takes the n-th name, so each carries its control's name.
class QtTimerFactory final : public TimerFactory {
public:
    explicit QtTimerFactory(std::vector<QString> names = {}) : m_names(std::move(names)) {}

    std::unique_ptr<GameTimer> Create(int interval, std::function<void()> onTick) override;

private:
    std::vector<QString> m_names;
    std::size_t m_made = 0;
};

} // namespace zelvaro
