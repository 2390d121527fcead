/*
 * Reports each field event once, through pending flags that onWave clears as soon as it reports
 * them.
 */
#include "battle/parts/VqFieldEvents.h"

namespace {
constexpr unsigned kPropsWave = 3;
}   // namespace

VqFieldEvents::Due VqFieldEvents::onWave(unsigned waveNo, unsigned waveCount)
{
    Due due;
    due.props = m_propsPending && waveNo == kPropsWave;
    // Integer division: 10 waves give wave 6, 7 waves give wave 4.
    due.allies = m_alliesPending && waveNo == waveCount / 2 + 1;
    if (due.props) m_propsPending = false;
    if (due.allies) m_alliesPending = false;
    return due;
}
