#pragma once
#include <cstdint>

#include "data/VqSkillIds.h"

// What one fight has done so far, counted by the battle scene as it happens, for the exit line and
// the balance report. Plain counters; the scene owns it, actors add to it through the scene.
struct VqFightStats {
    int frames = 0;          // ticks from the countdown's start until the fight is decided (pauses excluded)
    int lowestHp = 0;        // the post's fewest hit points so far
    int spawned = 0;         // monsters placed on the field, bosses included
    int64_t killGold = 0;    // gold the kills paid by their records
    int64_t bonusGold = 0;   // gold the extra-gold upgrade added to the kills' own
    int64_t shotGold = 0;    // gold the weapons that cost per pull took
    int shots = 0;           // bullets the soldier fired (each pellet of a scatter gun counts)
    int firingFrames = 0;    // ticks the soldier's gun was firing (a finger down, and one interval after it lifts)
    int hits = 0;            // of those, the ones that struck a monster
    int strikes = 0;         // air strikes cast
    int lines = 0;           // lines drawn
    int bombs = 0;           // nuclear bombs thrown
    int rageUses = 0;        // times the full rage bar was spent
    int headshots = 0;       // kills that were headshots
    int criticalShots = 0;   // shots the critical-hit upgrade made critical
    int blowsDodged = 0;     // monsters' blows at the post that the dodge upgrade let miss
    int blowsAbsorbed = 0;   // and those the absorb upgrade turned back
    int64_t strikeDamage = 0;   // hit points the air strikes took from monsters and bosses
    int64_t bombDamage = 0;     // and the nuclear bombs
    int64_t lineDamage = 0;     // and the line's burns (on a boss: the weapon's attack every frame the finger stays)

    void start(int hp)
    {
        *this = VqFightStats{};
        lowestHp = hp;
    }
    void noteHitPoints(int hp)
    {
        if (hp < lowestHp) lowestHp = hp;
    }
    // A skill's blow of `damage` on a target with `hpLeft`: what it took counts for its skill.
    void noteSkillDamage(int skillId, int damage, int hpLeft)
    {
        const int64_t taken = damage < hpLeft ? damage : (hpLeft > 0 ? hpLeft : 0);
        if (skillId == VqSkillId::kStrike) strikeDamage += taken;
        if (skillId == VqSkillId::kBomb) bombDamage += taken;
        if (skillId == VqSkillId::kLineBurn || skillId == VqSkillId::kLine) lineDamage += taken;
    }
    void addKillGold(int recordGold, int paid)
    {
        killGold += recordGold;
        bonusGold += int64_t{paid} - recordGold;
    }
};
