#include "battle/rules/VqReach.h"

#include <algorithm>
#include <cmath>

bool vqWithinReach(engine::Vec2 from, engine::Vec2 to, int radius)
{
    const double dx = double(to.x) - double(from.x);
    const double dy = double(to.y) - double(from.y);
    return int(std::sqrt(dx * dx + dy * dy)) <= radius;
}

bool vqRollSucceeds(uint32_t random, float chance)
{
    const uint32_t roll = random % 100 + 1;
    // A negative chance never succeeds; a chance above 1 always does, as the roll stops at 100.
    const float percent = std::max(0.0f, chance * 100.0f);
    return roll <= uint32_t(std::min(percent, 1000.0f));
}

engine::Vec2 vqPointInRect(const engine::Rect& rect, uint32_t r1, uint32_t r2)
{
    // A missing or degenerate area still yields its corner instead of dividing by zero.
    const uint32_t width = uint32_t(std::max(1, int(rect.size.width)));
    const uint32_t height = uint32_t(std::max(1, int(rect.size.height)));
    return {rect.origin.x + float(r1 % width), rect.origin.y + float(r2 % height)};
}

engine::Vec2 vqPointOnCircle(engine::Vec2 center, int radius, uint32_t r1, uint32_t r2)
{
    const int offset = int(r1 % 50);
    // A radius shorter than the offset puts the point on the centre's line instead of at NaN.
    const int square = std::max(0, radius * radius - offset * offset);
    const int height = int(std::sqrt(double(square)));
    const float x = (r2 % 2 == 1) ? center.x + float(offset) : center.x - float(offset);
    return {x, center.y + float(height)};
}
