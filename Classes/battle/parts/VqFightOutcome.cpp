/*
 * Holds the phase, result and prize of a fight; decide moves the phase through enter, so the
 * phase-order check applies to it too.
 */
#include "battle/parts/VqFightOutcome.h"

namespace {
constexpr float kDecidingSeconds = 1.0f;   // from the decision to an ordinary gate's result screen
}   // namespace

void VqFightOutcome::enter(VqFightPhase phase)
{
    if (vqPhaseMayFollow(m_phase, phase)) m_phase = phase;
}

void VqFightOutcome::decide(VqFightView::Result result)
{
    m_result = result;
    enter(VqFightPhase::Deciding);
}

bool VqFightOutcome::screenDue(float dt)
{
    m_deciding += dt;
    // Exactly 1.0 second still waits; the first call whose running total exceeds it returns true,
    // and the reset makes a further count start from zero.
    if (m_deciding <= kDecidingSeconds) return false;
    m_deciding = 0;
    return true;
}

void VqFightOutcome::setPrize(GATE_SCORE grade, int gold)
{
    m_grade = grade;
    m_gold = gold;
}
