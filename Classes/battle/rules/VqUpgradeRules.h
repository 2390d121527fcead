#pragma once
#include <cstdint>

// What two upgrade items do in a fight, each a roll against the profile's derived chance
// (content/tables/README.md, "Upgrades in the fight"):
// item 7, the critical-hit chance (mUpValue6): a bullet the player fires hits twice as hard;
// item 9, the extra-gold chance (mUpValue8): a kill pays its gold twice.
constexpr int kVqCriticalFactor = 2;
constexpr int kVqBonusGoldFactor = 2;

// A bullet's damage after its critical-hit roll.
int vqShotDamage(int damage, uint32_t roll, float criticalChance);
// A kill's gold after its extra-gold roll.
int vqKillGold(int gold, uint32_t roll, float bonusChance);
