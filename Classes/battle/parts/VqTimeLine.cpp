#include "battle/parts/VqTimeLine.h"

namespace {
constexpr int kCountdownFrom = 3;
constexpr double kWaveDueWithin = 0.00001;   // seconds: float steps that fall just short still bring the wave
}   // namespace

VqTimeLine::CountdownBeat VqTimeLine::countdownBeat()
{
    CountdownBeat beat;
    beat.number = m_countdown > 0 ? m_countdown : 0;
    beat.go = --m_countdown < 0;
    if (beat.go) m_countdown = kCountdownFrom;
    return beat;
}

bool VqTimeLine::waveDue(float dt)
{
    m_untilNextWave -= dt;
    return static_cast<double>(m_untilNextWave) < kWaveDueWithin;
}
