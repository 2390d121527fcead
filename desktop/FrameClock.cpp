#include "FrameClock.h"

#include <algorithm>

namespace desktop {

int FrameClock::advance(double elapsedSeconds)
{
    if (elapsedSeconds > 0) m_pending += elapsedSeconds;
    // A hair of tolerance so that exactly one tick's worth of time counts as a tick despite rounding.
    const double epsilon = m_tick * 1e-6;
    int ticks = 0;
    while (m_pending + epsilon >= m_tick && ticks < m_maxTicks) {
        m_pending -= m_tick;
        ++ticks;
    }
    if (ticks == m_maxTicks) m_pending = std::min(m_pending, m_tick);
    m_pending = std::max(m_pending, 0.0);
    return ticks;
}

}   // namespace desktop
