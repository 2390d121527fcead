#pragma once
#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"

// The line skill's trail: the points the finger swept, oldest first, one per unit of length.
constexpr std::size_t kVqTrailTrimPerFrame = 20;   // the old end shrinks by this much every frame
constexpr std::size_t kVqTrailMostPoints = 500;

// The points from `from` towards `to`, one per unit of length, `to` itself left out; none when the
// two are at most one unit apart.
std::vector<engine::Vec2> vqTrailStep(engine::Vec2 from, engine::Vec2 to);
// One frame's trimming: up to kVqTrailTrimPerFrame of the oldest points among the `shown` ones
// (those drawn since the last trim) go, then the oldest beyond kVqTrailMostPoints. Returns the
// number left, which are the ones shown next.
std::size_t vqTrimTrail(std::vector<engine::Vec2>& points, std::size_t shown);
// The side of point `index` of a trail of `count`: 22 in the middle, thinning to 2 at both ends.
float vqTrailPointSize(std::size_t index, std::size_t count);
