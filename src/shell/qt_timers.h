#pragma once

#include "common/game_timer.h"

namespace zelvaro {

// The game's timers on QTimer, precise: the coarse default drifts by 5 %.
class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<GameTimer> Create(std::string_view name, int interval,
                                      std::function<void()> onTick) override;
};

} // namespace zelvaro
