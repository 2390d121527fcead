#pragma once

namespace engine {
class Label;
class Node;
class Sprite;
}   // namespace engine

// Pieces the screens laid over the fight share.

// The decoration turns a quarter to the left every 2 s, for ever (nothing on a null sprite).
void vqTurnForEver(engine::Sprite* decoration);

// Puts the grade's picture in the middle of the holder (nothing for no picture or no holder).
void vqShowGradePicture(engine::Node* holder, const char* picture);

// Shows the number and pops it in: scale 0.3, up to 1.2 in 0.4 s, back to 1.0 in 0.4 s.
void vqPopInNumber(engine::Label* label, unsigned number);

// Before a result or pause button changes the scene: the sounds leave the priority mode and a
// paused director runs again.
void vqLeaveResult();
