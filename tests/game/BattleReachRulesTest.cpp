/*
 * Checks four small rules of the battle against tables of worked cases: reach between two points,
 * a roll against a chance, a random point in a rectangle and one on a circle. The random numbers
 * are passed in as arguments, so each result can be worked out by hand and no run differs from
 * another. Each table has a case type, a PrintTo() that words the case for gtest's messages, and
 * one parameterised test that runs over its rows. Two plain tests then sweep many random numbers
 * for what must hold throughout.
 */
#include <cmath>
#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

#include "battle/rules/VqReach.h"

namespace {

struct ReachCase {
    float distance;
    int radius;
    bool within;
};

// gtest finds this by the argument's type, so it has to stay in the same namespace as ReachCase.
// The same goes for the other PrintTo() functions below.
void PrintTo(const ReachCase& c, std::ostream* os)
{
    *os << c.distance << " against " << c.radius;
}

class ReachTruncation : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachTruncation, ComparesTheWholePointsOfTheDistance)
{
    const ReachCase c = GetParam();
    const engine::Vec2 from{100, 100};
    // Along a diagonal, so that the distance is not simply one coordinate.
    const float step = c.distance / std::sqrt(2.0f);
    EXPECT_EQ(vqWithinReach(from, {from.x + step, from.y + step}, c.radius), c.within) << c.distance;
    EXPECT_EQ(vqWithinReach({from.x + step, from.y + step}, from, c.radius), c.within) << "symmetric";
}

// A radius of 0 still reaches anything less than one point away. A negative radius reaches
// nothing, not even the same spot.
INSTANTIATE_TEST_SUITE_P(Cases, ReachTruncation,
                         ::testing::Values(ReachCase{80, 80, true}, ReachCase{80.99f, 80, true}, ReachCase{81.01f, 80, false},
                                           ReachCase{79.5f, 80, true}, ReachCase{0, 0, true}, ReachCase{0.5f, 0, true},
                                           ReachCase{1, 0, false}, ReachCase{0, -1, false}));

struct RollCase {
    uint32_t random;
    float chance;
    bool succeeds;
};

void PrintTo(const RollCase& c, std::ostream* os)
{
    *os << c.random << " against " << c.chance;
}

class RollAgainstChance : public ::testing::TestWithParam<RollCase> {};

// The roll is the random number's remainder by 100, plus 1, and succeeds up to and including the
// chance in percent. UINT32_MAX leaves 95 and so rolls 96.
TEST_P(RollAgainstChance, RollsOneToAHundred)
{
    const RollCase c = GetParam();
    EXPECT_EQ(vqRollSucceeds(c.random, c.chance), c.succeeds) << c.random << " against " << c.chance;
}

INSTANTIATE_TEST_SUITE_P(Cases, RollAgainstChance,
                         ::testing::Values(RollCase{0, 0.0f, false},                                      // roll 1 against 0 %
                                           RollCase{4, 0.05f, true},                                      // roll 5 against 5 %
                                           RollCase{5, 0.05f, false},                                     // roll 6 against 5 %
                                           RollCase{104, 0.05f, true},                                    // the remainder, not the number
                                           RollCase{99, 1.0f, true},                                      // roll 100 against 100 %
                                           RollCase{UINT32_MAX, 1.0f, true}, RollCase{28, 0.29f, true},   // 0.29 x 100 is 29, not 28.99
                                           RollCase{0, -0.5f, false}, RollCase{99, 3.0f, true}));

TEST(RollAgainstChance, ZeroNeverAndCertaintyAlwaysOverEveryRoll)
{
    // 200 numbers pass through each remainder by 100 twice.
    for (uint32_t random = 0; random < 200; ++random) {
        EXPECT_FALSE(vqRollSucceeds(random, 0.0f)) << random;
        EXPECT_TRUE(vqRollSucceeds(random, 1.0f)) << random;
    }
}

struct RectCase {
    engine::Rect rect;
    uint32_t r1, r2;
    engine::Vec2 point;
};

void PrintTo(const RectCase& c, std::ostream* os)
{
    *os << "(" << c.rect.origin.x << ", " << c.rect.origin.y << ", " << c.rect.size.width << ", " << c.rect.size.height << ") by " << c.r1
        << ", " << c.r2;
}

class PointInRect : public ::testing::TestWithParam<RectCase> {};

// Each random number is reduced by its side's length and added to the origin. With sides 200 and
// 60 the offsets 199 and 59 are the largest, one point short of the far edges, and 200 and 60 wrap
// back to the origin.
TEST_P(PointInRect, OffsetsByTheRemainderOfEachSide)
{
    const RectCase c = GetParam();
    EXPECT_EQ(vqPointInRect(c.rect, c.r1, c.r2), c.point);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointInRect,
                         ::testing::Values(RectCase{{30, 20, 200, 60}, 0, 0, {30, 20}}, RectCase{{30, 20, 200, 60}, 199, 59, {229, 79}},
                                           RectCase{{30, 20, 200, 60}, 200, 60, {30, 20}},
                                           RectCase{{30, 20, 200, 60}, 4294967295u, 4294967295u, {30 + 95, 20 + 15}},
                                           RectCase{{30, 20, 0, 0}, 12345, 678, {30, 20}},   // a side of 0 counts as 1
                                           RectCase{{30, 20, 0.5f, -4}, 7, 9, {30, 20}},     // so do fractions and negatives
                                           RectCase{{30, 20, 0, 10}, 7, 13, {30, 23}}));

struct CircleCase {
    uint32_t r1, r2;
    int radius;
    engine::Vec2 point;
};

void PrintTo(const CircleCase& c, std::ostream* os)
{
    *os << "radius " << c.radius << " by " << c.r1 << ", " << c.r2;
}

class PointOnCircle : public ::testing::TestWithParam<CircleCase> {};

// The first number modulo 50 is the sideways offset, and an odd second number sends it right. The
// height follows from the circle and loses its fraction: offset 30 on radius 100 gives 95.39, so
// 95. Where the offset exceeds the radius, as with 40 against 10, the height is 0.
TEST_P(PointOnCircle, LandsOnTheUpperHalfWithinFortyNinePointsOfTheCentre)
{
    const CircleCase c = GetParam();
    EXPECT_EQ(vqPointOnCircle({400, 0}, c.radius, c.r1, c.r2), c.point);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointOnCircle,
                         ::testing::Values(CircleCase{0, 0, 100, {400, 100}},
                                           CircleCase{30, 1, 100, {430, 95}},    // sqrt(10000 - 900) = 95.39
                                           CircleCase{30, 2, 100, {370, 95}},    // an even second number goes left
                                           CircleCase{49, 7, 100, {449, 87}},    // sqrt(10000 - 2401) = 87.17
                                           CircleCase{50, 7, 100, {400, 100}},   // the offset wraps at 50
                                           CircleCase{40, 1, 10, {440, 0}}));    // a short radius stays on the centre line

TEST(PointOnCircle, EveryDrawStaysOnTheCircleAboveTheCentre)
{
    for (uint32_t r1 = 0; r1 < 120; r1 += 7) {
        // The unsigned product wraps around, which scatters the offsets. The plain r1 alternates
        // between even and odd in steps of 7, so both sides get drawn.
        const engine::Vec2 point = vqPointOnCircle({400, 0}, 100, r1 * 2654435761u, r1);
        EXPECT_LE(std::fabs(point.x - 400), 49);
        // The widest offset, 49, gives a height of 87, so this bound has a point to spare.
        EXPECT_GE(point.y, 86);
        EXPECT_LE(point.y, 100);
        const float radius = std::sqrt((point.x - 400) * (point.x - 400) + point.y * point.y);
        // Cutting the fraction lowers the height by less than one point, which shortens the radius
        // by less than one as well.
        EXPECT_NEAR(radius, 100, 1.0f);
    }
}

}   // namespace
