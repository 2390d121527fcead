#pragma once
#include "battle/VqFightPhase.h"
#include "battle/VqFightView.h"
#include "profile/VqPlayerInfo.h"

// Where the fight stands and how it ended: its phase (forward only), the outcome from the moment
// it is decided, the second that runs from the decision to the result screen of an ordinary gate,
// and the grade and gold a victory paid. Plain state; the battle scene shows the screens and saves.
class VqFightOutcome {
public:
    VqFightPhase phase() const { return m_phase; }
    bool allows(VqFightAct act) const { return vqPhaseAllows(m_phase, act); }
    bool isDecided() const { return m_phase >= VqFightPhase::Deciding; }
    void enter(VqFightPhase phase);            // a phase that does not follow is ignored
    void decide(VqFightView::Result result);   // the outcome is known: deciding
    VqFightView::Result result() const { return m_result; }
    bool screenDue(float dt);   // while deciding: true once its second has passed

    void setPrize(GATE_SCORE grade, int gold);
    GATE_SCORE grade() const { return m_grade; }
    int gold() const { return m_gold; }

private:
    VqFightPhase m_phase = VqFightPhase::Countdown;
    VqFightView::Result m_result = VqFightView::Result::Running;
    float m_deciding = 0;   // seconds since the decision
    GATE_SCORE m_grade = GATE_SCORE_F;
    int m_gold = 0;
};
