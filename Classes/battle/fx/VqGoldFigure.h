#pragma once
#include "engine/base/Geometry.h"

namespace engine {
class FiniteTimeAction;
class Node;
}   // namespace engine

// A gold figure flying off where gold changes hands: "+8$" where a monster dies, "-2$" for a
// shot's cost. Half size in the gold number font with a coin before it, at `at` in `parent`;
// `motion` carries it away, then it removes itself. Nothing without a parent or the font.
void vqFlyGoldFigure(engine::Node* parent, engine::Vec2 at, int amount, engine::FiniteTimeAction* motion);
