/*
 * Doubles damage or gold when vqRollSucceeds accepts the roll, and otherwise returns the amount
 * unchanged.
 */
#include "battle/rules/VqUpgradeRules.h"

#include "battle/rules/VqReach.h"

int vqShotDamage(int damage, uint32_t roll, float criticalChance)
{
    // At a chance of 0.25 a roll of 24 doubles the damage, 25 does not.
    return vqRollSucceeds(roll, criticalChance) ? damage * kVqCriticalFactor : damage;
}

int vqKillGold(int gold, uint32_t roll, float bonusChance)
{
    return vqRollSucceeds(roll, bonusChance) ? gold * kVqBonusGoldFactor : gold;
}
