#pragma once

// The kinds of buff a buff record's mType names, and how long each holds its target.
enum VQ_BUFF_TYPE : int {
    VQ_BUFF_BOOM = 0,         // a monster loses hit points in a blast, at once
    VQ_BUFF_FREEZE = 1,       // a monster stands still, its body stopped
    VQ_BUFF_RAPID_FIRE = 2,   // the post fires one and a half times as fast
    VQ_BUFF_SHIELD = 3,       // the post takes no harm
    VQ_BUFF_SLOW = 4,         // a monster walks at a third of its speed
};

// Rapid fire and the shield act on the post; the other kinds on monsters.
bool vqIsPlayerBuffType(int type);
// Whole seconds a new effect of the kind runs; 0 for one that acts at once and ends.
int vqBuffSeconds(int type);
// Whole seconds a running effect has once the same buff reaches its target again; a blast keeps
// what it had.
int vqBuffRestartSeconds(int type, int secondsLeft);

// Whether a new monster carries a buff, from a random roll: one monster in ten does, and none when
// the buff table is empty.
bool vqCarriesBuff(unsigned roll, unsigned records);
