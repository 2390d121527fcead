#include "battle/rules/VqBeam.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this the beam lies flat: it has no single crossing with the target's height.
constexpr double kFlat = 1e-9;
}   // namespace

bool vqBeamHits(engine::Vec2 position, double sin, double cos, int halfLength, engine::Vec2 target, unsigned width)
{
    const double x = position.x, y = position.y;
    const double halfWidth = double(width / 2);
    const double beamX0 = x - halfLength * cos, beamX1 = x + halfLength * cos;
    const double beamY0 = y - halfLength * sin, beamY1 = y + halfLength * sin;
    const double beamLeft = std::min(beamX0, beamX1), beamRight = std::max(beamX0, beamX1);
    const double beamBottom = std::min(beamY0, beamY1), beamTop = std::max(beamY0, beamY1);
    const double targetLeft = target.x - halfWidth, targetRight = target.x + halfWidth;
    const double targetY = target.y;
    if (beamLeft > targetRight || targetLeft > beamRight) return false;
    if (beamBottom > targetY || targetY > beamTop) return false;
    // A flat beam that reaches the target's height overlaps it along the boxes already compared.
    if (std::fabs(sin) < kFlat) return true;
    // Where the flight line crosses the target's height; divided by the sine only, so a vertical
    // beam (cosine 0) is as exact as any other.
    const double crossX = x + (targetY - y) * cos / sin;
    return targetLeft <= crossX && crossX <= targetRight;
}
