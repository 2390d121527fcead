#pragma once

// The fight's one phase. The countdown is only a show (the waves start on the first frame), so it
// allows what running allows; deciding runs from the moment the outcome is known (the last hit
// point lost, the field cleared after the last wave, a boss's fall) to its result screen (1 s
// later, or 3 s after a boss's fall); result holds the victory or defeat screen; left is after the
// battle layer has left the tree. Phases only move forward.
enum class VqFightPhase { Countdown, Running, Deciding, Result, Left };

// What the touch handlers, buttons, keys, routines and actors of a fight ask the phase for.
enum class VqFightAct {
    Aim,            // a finger on the battlefield turns the soldier and holds the trigger
    Fire,           // the trigger and the shot routines pull and fire volleys
    UseSkill,       // the skill buttons arm, the line draws, an armed skill is cast
    Rage,           // the rage button starts rage mode
    SwitchWeapon,   // the arrows beside the weapon icon (and the keys and wheel that press them)
    Pause,          // the pause button, the back key, P and a lost focus open the pause screen
    AllyFires,      // the ally's bursts
    HurtPost,       // blows, barrages, thrown skills and bullets take the post's hit points
};

bool vqPhaseAllows(VqFightPhase phase, VqFightAct act);
bool vqPhaseMayFollow(VqFightPhase from, VqFightPhase to);   // forward only; any phase may be left
