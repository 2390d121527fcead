/*
 * Solves for the moment a bullet and a walking monster meet, turns that into a point ahead of the
 * monster, and turns a point into a touch on the canvas along the same ray. The functions keep no
 * state; the sums run in double and narrow to float only in the returned points.
 */
#include "AimGeometry.h"

#include <cmath>
#include <utility>

namespace desktop {

namespace {
constexpr float kCanvasWidth = 800, kCanvasHeight = 480;

double dot(engine::Vec2 a, engine::Vec2 b)
{
    return double(a.x) * b.x + double(a.y) * b.y;
}
}   // namespace

std::optional<double> interceptTime(engine::Vec2 origin, engine::Vec2 position, engine::Vec2 velocity, float speed)
{
    const engine::Vec2 offset{position.x - origin.x, position.y - origin.y};
    const double a = dot(velocity, velocity) - double(speed) * speed;
    const double b = 2 * dot(offset, velocity);
    const double c = dot(offset, offset);
    // At equal speeds the quadratic shrinks to b*t + c = 0, and dividing by 2a would blow up.
    // Offset (0,100), velocity (0,-50), speed 50: b = -10000, c = 10000, so t = 1.
    if (std::fabs(a) < 1e-9) {
        if (b >= 0) return std::nullopt;
        return -c / b;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return std::nullopt;
    const double root = std::sqrt(discriminant);
    double first = (-b - root) / (2 * a), second = (-b + root) / (2 * a);
    // A bullet faster than its target makes a negative, which reverses the two roots.
    if (first > second) std::swap(first, second);
    if (first >= 0) return first;
    if (second >= 0) return second;
    return std::nullopt;
}

engine::Vec2 leadPoint(const VqFightView& view, const VqFightView::Monster& monster, double leadShare)
{
    if (view.bulletSpeed <= 0) return monster.position;
    const auto t = interceptTime(view.playerPosition, monster.position, monster.velocity, view.bulletSpeed);
    if (!t) return monster.position;
    const double ahead = *t * leadShare;
    return {float(monster.position.x + monster.velocity.x * ahead), float(monster.position.y + monster.velocity.y * ahead)};
}

engine::Vec2 touchOnRay(engine::Vec2 origin, engine::Vec2 target)
{
    const double dx = double(target.x) - origin.x, dy = double(target.y) - origin.y;
    // A target level with or below the origin has no upward ray to follow.
    if (dy <= 1e-6) return {std::fmin(std::fmax(target.x, 0.0f), kCanvasWidth), kLowestAim};
    double scale = 1;
    if (target.y < kLowestAim) scale = (kLowestAim - origin.y) / dy;
    const double x = origin.x + dx * scale, y = origin.y + dy * scale;
    // Beyond an edge: back along the ray to it (the lowest aim stays reachable by the top edge).
    double shrink = 1;
    // The smallest shrink satisfies every edge crossed: from (400,40) towards (1200,240) it is
    // 0.5, giving (800,140).
    if (y > kCanvasHeight) shrink = std::fmin(shrink, (kCanvasHeight - origin.y) / (y - origin.y));
    if (x > kCanvasWidth) shrink = std::fmin(shrink, (kCanvasWidth - origin.x) / (x - origin.x));
    if (x < 0) shrink = std::fmin(shrink, origin.x / (origin.x - x));
    engine::Vec2 touch{float(origin.x + (x - origin.x) * shrink), float(origin.y + (y - origin.y) * shrink)};
    if (touch.y < kLowestAim) touch.y = kLowestAim;
    return touch;
}

}   // namespace desktop
