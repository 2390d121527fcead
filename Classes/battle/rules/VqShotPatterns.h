#pragma once
#include <vector>

#include "battle/rules/VqHeadings.h"
#include "engine/base/Geometry.h"

// Where each bullet of one volley starts and where it heads. `muzzle` is the distance from the
// player's position to the muzzle along the aim (the weapon's height in the player plus 20).
struct VqShot {
    engine::Vec2 start;
    VqSinCos direction;
};
// A fan of `count` bullets `stepDegrees` apart, symmetric about the aim (0 counts as 1).
std::vector<VqShot> vqFanShots(unsigned count, double stepDegrees, engine::Vec2 player, VqSinCos aim, double muzzle);
// `count` bullets side by side, `spacing` apart across the muzzle, all along the aim (0 counts as 1).
std::vector<VqShot> vqParallelShots(unsigned count, double spacing, engine::Vec2 player, VqSinCos aim, double muzzle);
