#include "battle/VqFightPhase.h"

namespace {

constexpr int kPhases = 5;
constexpr int kActs = 8;

// Once the outcome is known the player's hand, the ally and the monsters have no more say: nothing
// fires, casts, pauses or hurts the post, so what the result screen shows is what was decided.
constexpr bool kAllowed[kActs][kPhases] = {
    //              countdown running deciding result left
    /* Aim          */ {true, true, false, false, false},
    /* Fire         */ {true, true, false, false, false},
    /* UseSkill     */ {true, true, false, false, false},
    /* Rage         */ {true, true, false, false, false},
    /* SwitchWeapon */ {true, true, false, false, false},
    /* Pause        */ {true, true, false, false, false},
    /* AllyFires    */ {true, true, false, false, false},
    /* HurtPost     */ {true, true, false, false, false},
};

}   // namespace

bool vqPhaseAllows(VqFightPhase phase, VqFightAct act)
{
    return kAllowed[static_cast<int>(act)][static_cast<int>(phase)];
}

bool vqPhaseMayFollow(VqFightPhase from, VqFightPhase to)
{
    return static_cast<int>(to) > static_cast<int>(from);
}
