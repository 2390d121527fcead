#pragma once
#include "profile/VqPlayerInfo.h"

namespace engine {
class Label;
class Layer;
class Node;
class Sprite;
}

// Pieces the screens laid over the fight share.

// The layer claims every touch at the screens' priority and swallows it: nothing beneath answers,
// while its own buttons (registered later at the same priority) are asked first.
void vqClaimEveryTouch(engine::Layer* layer);

// The decoration turns a quarter to the left every 2 s, for ever (nothing on a null sprite).
void vqTurnForEver(engine::Sprite* decoration);

// The picture of a grade ("res/qita/s.png" ... "f.png"), or null outside S to F.
const char* vqGradePicture(unsigned score);
// Puts the grade's picture in the middle of the holder (nothing for an unknown grade or no holder).
void vqShowGradePicture(engine::Node* holder, unsigned score);

// Shows the number and pops it in: scale 0.3, up to 1.2 in 0.4 s, back to 1.0 in 0.4 s.
void vqPopInNumber(engine::Label* label, unsigned number);

// Before a result or pause button changes the scene: the sounds leave the priority mode and a
// paused director runs again.
void vqLeaveResult();
