#pragma once

// Directions are unit vectors kept as a sine (y) and a cosine (x). A picture drawn pointing up is
// turned clockwise by these degrees to point along the direction.
float vqDegreesFromSinCos(double sin, double cos);
// The direction of a heading in degrees clockwise from straight up.
struct VqSinCos {
    double sin;
    double cos;
};
VqSinCos vqSinCosFromHeading(double degrees);
