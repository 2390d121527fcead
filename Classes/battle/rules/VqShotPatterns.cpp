#include "battle/rules/VqShotPatterns.h"

namespace {

engine::Vec2 muzzlePoint(engine::Vec2 player, VqSinCos direction, double muzzle)
{
    return {float(player.x + muzzle * direction.cos), float(player.y + muzzle * direction.sin)};
}

}   // namespace

std::vector<VqShot> vqFanShots(unsigned count, double stepDegrees, engine::Vec2 player, VqSinCos aim, double muzzle)
{
    const unsigned n = count == 0 ? 1 : count;
    const double aimDegrees = vqDegreesFromSinCos(aim.sin, aim.cos);
    // An even fan has no middle bullet: the first one sits half a step off the aim.
    const double first = n % 2 == 0 ? aimDegrees + stepDegrees / 2 : aimDegrees;
    std::vector<VqShot> shots;
    shots.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        // Neighbours alternate around the first bullet: -1, +1, -2, +2 ... steps.
        const int ring = int(i + 1) / 2;
        const int k = i == 0 ? 0 : (i % 2 == 1 ? -ring : ring);
        const VqSinCos direction = vqSinCosFromHeading(first + k * stepDegrees);
        shots.push_back({muzzlePoint(player, direction, muzzle), direction});
    }
    return shots;
}

std::vector<VqShot> vqParallelShots(unsigned count, double spacing, engine::Vec2 player, VqSinCos aim, double muzzle)
{
    const unsigned n = count == 0 ? 1 : count;
    const unsigned half = n / 2;
    std::vector<VqShot> shots;
    shots.reserve(n);
    for (unsigned j = 0; j < n; ++j) {
        double offset = 0;
        int side = 0;
        if (n % 2 == 0) {
            side = j < half ? 1 : -1;
            offset = spacing / 2 + double(j < half ? j : j - half) * spacing;
        } else if (j != half) {
            side = j < half ? 1 : -1;
            offset = spacing + double(j < half ? j : j - half - 1) * spacing;
        }
        // Side by side across the aim: the offset runs along the aim's right-hand normal (sin, -cos).
        const double across = side * offset;
        shots.push_back(
            {{float(player.x + across * aim.sin + muzzle * aim.cos), float(player.y - across * aim.cos + muzzle * aim.sin)}, aim});
    }
    return shots;
}
