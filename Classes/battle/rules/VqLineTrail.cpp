/*
 * Lays points along a finger movement, shortens the stored trail from its old end and sizes the
 * points that remain.
 */
#include "battle/rules/VqLineTrail.h"

#include <algorithm>
#include <cstdlib>

std::vector<engine::Vec2> vqTrailStep(engine::Vec2 from, engine::Vec2 to)
{
    std::vector<engine::Vec2> points;
    const float distance = from.distance(to);
    if (distance <= 1) return points;
    // Truncated: a distance of 3.5 gives 3 points, at 0, 1 and 2 units from the start.
    const int steps = int(distance);
    for (int i = 0; i < steps; ++i) points.push_back(from + (to - from) * (float(i) / distance));
    return points;
}

std::size_t vqTrimTrail(std::vector<engine::Vec2>& points, std::size_t shown)
{
    // Capping by `shown` protects points added since the last trim: with 5 shown out of 30, only 5
    // go.
    const std::size_t trimmed = std::min({shown, points.size(), kVqTrailTrimPerFrame});
    points.erase(points.begin(), points.begin() + long(trimmed));
    // With 700 points, all shown, 20 go above and 180 here, leaving 500.
    if (points.size() > kVqTrailMostPoints) points.erase(points.begin(), points.end() - long(kVqTrailMostPoints));
    return points.size();
}

float vqTrailPointSize(std::size_t index, std::size_t count)
{
    if (count == 0) return 0;
    // For 10 points, index 5 gets 22, index 0 gets 2 and index 9 gets 6.
    const long half = long(count / 2);
    const long fromMiddle = std::labs(long(index) - half);
    return (1 - float(fromMiddle) / (float(count) * 0.5f)) * 20 + 2;
}
