#pragma once
#include <optional>
#include <string>

#include "balance/BalanceCampaign.h"

// One bot fight of the balance run and what its exit line says about it.
namespace balance {

struct Run {
    unsigned gate = 0;
    Profile profile = Profile::New;
    unsigned seed = 1;
    std::string name() const;   // "19201-new-s1": its folder under runs/
};

struct Outcome {
    enum class Result { Win, Lose, Unfinished, Failed };   // unfinished: still fighting at the frame cap
    Result result = Result::Failed;
    std::string failure;   // why a failed run gave no fight
    int grade = 0;         // 1 (S) to 5 (F) for a win
    int hp = 0, hpTotal = 0, lowestHp = 0;
    int fightFrames = 0;
    int kills = 0, spawned = 0;
    int killGold = 0, bonusGold = 0, gradeGold = 0, shotGold = 0;
    int shots = 0, hits = 0;
    int firingFrames = 0;
    int strikes = 0, lines = 0, bombs = 0;
    int rageUses = 0;
    int criticalShots = 0;
    int blowsDodged = 0, blowsAbsorbed = 0;
    int strikeDamage = 0, bombDamage = 0, lineDamage = 0;
};

// The outcome from the game's standard output (its exit line is the last line) and exit code.
Outcome parseOutcome(const std::string& out, int exitCode);

// The gate as the fight left it: the grade won, F (the narrowest win) for a fight that was not won,
// and the gold taken home.
GateResult resultOf(const Outcome& outcome);

}   // namespace balance
