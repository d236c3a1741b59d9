/*
 * Measures play time at each focus loss and passes it to TrackingManager in whole seconds; a focus
 * gain just moves the starting point.
 */
#include "services/game_timer.h"

#include "engine/core/time.h"
#include "services/tracking_manager.h"

namespace MyGame {

void GameTimer::OnApplicationFocus(bool hasFocus) {
    const float now = engine::Time::time();
    if (hasFocus) {
        m_FocusTime = now;
        return;
    }
    // The casts drop the fraction: at 95.7 s with focus gained at 40.2 s, total is 95 and current
    // is 55.
    const auto total = static_cast<std::int32_t>(now);
    const auto current = static_cast<std::int32_t>(now - m_FocusTime);
    TrackingManager::Instance().TrackGameTime(total, current);
}

}  // namespace MyGame
