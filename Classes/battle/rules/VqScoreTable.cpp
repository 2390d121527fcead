#include "battle/rules/VqScoreTable.h"

VqFightScore vqScoreForHitPoints(int hp, int total)
{
    if (total <= 0) return {GATE_SCORE_F, 0};
    // The share goes through float on purpose: 0.9 rounds down and 0.8 rounds up, both grade B.
    const double share = static_cast<float>(static_cast<double>(hp) / static_cast<double>(total));
    if (share > 0.95) return {GATE_SCORE_S, 800};
    if (share > 0.9) return {GATE_SCORE_A, 500};
    if (share > 0.8) return {GATE_SCORE_B, 200};
    if (share > 0.6) return {GATE_SCORE_C, 100};
    return {GATE_SCORE_F, 0};
}
