/*
 * Sorts buff kinds by target, gives their first and renewed durations, and decides from a roll
 * whether a monster carries one.
 */
#include "battle/rules/VqBuffKinds.h"

namespace {
constexpr int kFreezeSeconds = 3;
constexpr int kTimedSeconds = 5;
constexpr int kShieldAgainSeconds = 20;   // a second shield buys a long respite
}   // namespace

bool vqIsPlayerBuffType(int type)
{
    return type == VQ_BUFF_RAPID_FIRE || type == VQ_BUFF_SHIELD;
}

int vqBuffSeconds(int type)
{
    switch (type) {
    case VQ_BUFF_FREEZE: return kFreezeSeconds;
    case VQ_BUFF_RAPID_FIRE:
    case VQ_BUFF_SHIELD:
    case VQ_BUFF_SLOW: return kTimedSeconds;
    // The blast ends here along with unknown kinds, so neither gets a running time.
    default: return 0;
    }
}

int vqBuffRestartSeconds(int type, int secondsLeft)
{
    switch (type) {
    case VQ_BUFF_FREEZE: return kFreezeSeconds;
    case VQ_BUFF_RAPID_FIRE:
    case VQ_BUFF_SLOW: return kTimedSeconds;
    // Only the shield differs from its first duration: 5 seconds at first, then 20 when renewed,
    // whatever time was left.
    case VQ_BUFF_SHIELD: return kShieldAgainSeconds;
    default: return secondsLeft;
    }
}

bool vqCarriesBuff(unsigned roll, unsigned records)
{
    constexpr unsigned kCarriersInHundred = 10;
    // Remainders 0 to 9 pass: a roll of 109 carries a buff, 110 does not.
    return roll % 100 < kCarriersInHundred && records > 0;
}
