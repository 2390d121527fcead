#include "battle/rules/VqHeadings.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// Headings of fanned shots are turned into directions with this rounded value, as the firing
// tables were tuned with it.
constexpr double kHeadingPi = 3.1415925;
constexpr double kBelowZero = -0.0000001;
}   // namespace

float vqDegreesFromSinCos(double sin, double cos)
{
    // A direction along the x axis has no tangent: it points right (90) or left (-90).
    if (sin == 0) return cos > 0 ? 90.0f : (cos < 0 ? -90.0f : 0.0f);
    double degrees = std::atan(cos / sin) * 180 / kPi;
    if (sin < kBelowZero) degrees += 180;
    return float(degrees);
}

VqSinCos vqSinCosFromHeading(double degrees)
{
    const double radians = (90 - degrees) * kHeadingPi / 180;
    return {std::sin(radians), std::cos(radians)};
}
