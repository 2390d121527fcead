/*
 * Inverts affine transforms and finds the upright box around a transformed rectangle.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::inverted() const
{
    const float determinant = a * d - b * c;
    // A zero determinant flattens the plane to a line or point and cannot be undone; the caller
    // gets identity, with no sign of failure.
    if (determinant == 0) return identity();
    const float k = 1.0f / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect AffineTransform::applyToRect(const Rect& r) const
{
    // Any corner can become an extreme: with a = -1, x from 0 to 2 becomes -2 to 0.
    const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                             apply({r.maxX(), r.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}   // namespace engine
