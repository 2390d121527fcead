#pragma once
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The damage a monster just took, rising from it: light figures in the counter font (the gold's
// are gold with a coin), a critical hit's larger, red-hot and popping. It drifts a little to one
// side (a cosmetic draw), fades and removes itself. Nothing without a parent or the font.
void vqFlyDamageFigure(engine::Node* parent, engine::Vec2 at, int damage, bool critical);
