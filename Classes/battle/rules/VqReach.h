#pragma once
#include <cstdint>

#include "engine/base/Geometry.h"

// Reach tests truncate the distance to an integer before comparing it with a record's radius.
bool vqWithinReach(engine::Vec2 from, engine::Vec2 to, int radius);
// A roll of (random mod 100) + 1 against a chance given as a fraction (0.05 = 5 %).
bool vqRollSucceeds(uint32_t random, float chance);
// A random point of a rectangle from two random numbers; a side below 1 counts as 1.
engine::Vec2 vqPointInRect(const engine::Rect& rect, uint32_t r1, uint32_t r2);
// A random point on the upper half of a circle, within 49 points of the centre's x.
engine::Vec2 vqPointOnCircle(engine::Vec2 center, int radius, uint32_t r1, uint32_t r2);
