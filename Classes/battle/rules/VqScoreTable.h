#pragma once
#include "profile/VqPlayerInfo.h"

// The grade and gold of a won fight from the hit points left: the share hp / total is rounded to
// float and compared in double, so 90 of 100 and 80 of 100 both grade B.
struct VqFightScore {
    GATE_SCORE grade;
    int gold;
};
VqFightScore vqScoreForHitPoints(int hp, int total);
