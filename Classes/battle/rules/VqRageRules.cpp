/*
 * Turns kills into capped points and points into a bar share, counting negative points as zero.
 */
#include "battle/rules/VqRageRules.h"

#include <algorithm>

int vqRageAfterKill(int points, bool headshot)
{
    // A headshot at 72 points would give 84 and is held at 80.
    return std::min(kVqRageFull, std::max(0, points) + (headshot ? kVqRagePerHeadshot : kVqRagePerKill));
}

float vqRageShare(int points)
{
    return float(double(std::clamp(points, 0, kVqRageFull)) / kVqRageFull);
}
