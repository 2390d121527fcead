/*
 * Supplies the small value types for positions, boxes, transforms and colours, along with their
 * arithmetic. A Rect joins a Vec2 origin with a Size and derives its edges from them on demand.
 * AffineTransform maps points and combines with other transforms; applyToRect() carries a whole
 * Rect through it. The types hold plain numbers and no references, so copies are independent.
 */
#pragma once
#include <cmath>

namespace engine {

// Plain value types of design space: origin bottom-left, y up, rotation clockwise in degrees.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison without tolerance: results of different float calculations may differ in
    // the last bit and compare unequal.
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(Size o) const { return !(*this == o); }
};

// Lower left corner plus extent: origin (10, 20) with size 30 by 40 gives maxX 40 and maxY 60. The
// edge tests expect a size that is not negative; with a negative width maxX lies below minX and no
// point is contained.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so a point on the border between two adjoining rectangles is
    // in both.
    constexpr bool containsPoint(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersectsRect(const Rect& r) const
    {
        // Two rectangles are apart when one ends before the other begins on either axis. The
        // comparison is strict, so touching counts: x from 0 to 10 meets x from 10 to 20 if their
        // y ranges meet too.
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    constexpr bool operator==(const Rect& r) const { return origin == r.origin && size == r.size; }
    constexpr bool operator!=(const Rect& r) const { return !(*this == r); }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults are the identity. (a, b) is the image of the x unit vector, (c, d) that of the
    // y unit vector, and (tx, ty) that of the origin.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after other: first other, then this.
    constexpr AffineTransform concat(const AffineTransform& other) const
    {
        // Order matters. If this doubles (a = d = 2) and other shifts by tx = 5, the new tx is 10
        // and x = 1 lands on 12; with the roles swapped it lands on 7.
        return {a * other.a + c * other.b, b * other.a + d * other.b,        a * other.c + c * other.d,
                b * other.c + d * other.d, a * other.tx + c * other.ty + tx, b * other.tx + d * other.ty + ty};
    }
    AffineTransform inverted() const;
    Rect applyToRect(const Rect& r) const;   // bounding box of the transformed rectangle
};

struct Color3B {
    unsigned char r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(unsigned char r_, unsigned char g_, unsigned char b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Color3B o) const { return !(*this == o); }
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

// The default is opaque white, so a colour meant to be invisible needs its alpha set to 0.
struct Color4B {
    unsigned char r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(unsigned char r_, unsigned char g_, unsigned char b_, unsigned char a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(Color3B c, unsigned char a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(Color4B o) const { return !(*this == o); }
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

// Keeps the sign. Design space turns clockwise while the standard sine and cosine assume
// counterclockwise, so code that feeds them must account for the direction itself.
constexpr float degreesToRadians(float degrees)
{
    return degrees * 3.14159265358979323846f / 180.0f;
}
constexpr float radiansToDegrees(float radians)
{
    return radians * 180.0f / 3.14159265358979323846f;
}

}   // namespace engine
