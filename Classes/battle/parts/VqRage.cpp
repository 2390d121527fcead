#include "battle/parts/VqRage.h"

#include "battle/rules/VqRageRules.h"

namespace {

constexpr float kStrikeTime = 3.0f;     // seconds of strikes after the cut-in
constexpr float kTimerSlack = 0.001f;   // ten float steps of 0.3 s may fall just short of 3 s

}   // namespace

bool VqRage::addKill(bool headshot)
{
    if (m_running) return false;
    m_points = vqRageAfterKill(m_points, headshot);
    if (!isFull() || m_fullShown) return false;
    m_fullShown = true;
    ++m_fills;
    return true;
}

bool VqRage::isFull() const
{
    return m_points >= kVqRageFull;
}

float VqRage::barShare() const
{
    return vqRageShare(m_points);
}

void VqRage::start()
{
    m_running = true;
    m_points = 0;
    m_fullShown = false;
}

bool VqRage::strikeEnds(float dt)
{
    m_strikeTime += dt;
    if (m_strikeTime <= kStrikeTime - kTimerSlack) return false;
    stop();
    return true;
}

void VqRage::stop()
{
    m_running = false;
    m_strikeTime = 0;
}
