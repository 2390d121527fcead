#pragma once

namespace desktop {

// Turns real elapsed time into whole fixed ticks. A stall (a slow frame, a debugger, a dragged
// window) is caught up with at most `maxTicksPerStep` ticks; the rest of the backlog is dropped so
// that the game slows down for a moment instead of freezing to catch up.
class FrameClock {
public:
    explicit FrameClock(double tickSeconds = 1.0 / 60, int maxTicksPerStep = 5) : m_tick(tickSeconds), m_maxTicks(maxTicksPerStep) {}

    int advance(double elapsedSeconds);        // how many ticks to run now
    void discardBacklog() { m_pending = 0; }   // after a pause: no burst of ticks on return

private:
    double m_tick;
    int m_maxTicks;
    double m_pending = 0;
};

}   // namespace desktop
