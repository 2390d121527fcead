/*
 * Accumulates release time and counts volleys down across calls, answering true on the call that
 * finishes either.
 */
#include "battle/parts/VqTrigger.h"

#include <algorithm>

bool VqTrigger::releaseEnds(float dt, float fireInterval)
{
    m_sinceRelease += dt;
    if (m_sinceRelease < fireInterval) return false;
    m_sinceRelease = 0;
    return true;
}

bool VqTrigger::volleyEndsPull(unsigned volleysAPull)
{
    // Zero left means a fresh pull, so the count is loaded here: 3 volleys answer false, false,
    // true. The minimum of 1 keeps the unsigned decrement from wrapping.
    if (m_volleysLeft == 0) m_volleysLeft = std::max(1u, volleysAPull);
    if (--m_volleysLeft != 0) return false;
    m_pullUnderWay = false;
    return true;
}
